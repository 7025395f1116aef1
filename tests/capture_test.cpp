#include "main_window.h"
#include "wait_until.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

using RowList = std::vector<QByteArray>;

enum class Action { Copy, Tick, Click, Hold, Release };

// One action and the state expected right after it, so a table reads as a timeline in which each
// step starts where the one before ended. A Copy step repeats the old expectations, because
// nothing reacts to new clipboard text until a tick reads it.
struct Step {
    const char* name;
    Action action;
    QByteArray text; // the copied text, or the clicked row's index as digits
    RowList rows;
    // -1 while the list is empty. An appended row becomes the selected one.
    int selected;
    // Moves at a tick, not at a click, so it can differ from the clicked row until the next tick.
    QByteArray lastText;
    // 1 from a click until the next tick, which sets it back to 0.
    int listClicked;
};

class CaptureTest : public MainWindowTest {
protected:
    // Runs the steps in order against one window. A mismatch does not stop the run, so later steps
    // can fail as its consequence; the first step named in the output is the one to look at.
    void Run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            switch (step.action) {
            case Action::Copy:
                Copy(step.text);
                break;
            case Action::Tick:
                Tick();
                break;
            case Action::Click:
                ClickRow(step.text.toInt());
                break;
            case Action::Hold:
                desktop->HoldOpen("other");
                break;
            case Action::Release:
                desktop->ReleaseHold();
                break;
            }
            EXPECT_EQ(Rows(), step.rows);
            EXPECT_EQ(Form1->Lb->ItemIndex(), step.selected);
            EXPECT_EQ(Form1->LastText, step.lastText);
            EXPECT_EQ(ListClicked, step.listClicked);
        }
    }
};

// Clicking row 0 while LastText is "B" puts "A" on the clipboard. The next tick finds "A"
// different from "B", but with ListClicked at 1 it only moves LastText to "A" and clears the flag.
// The comparison is with the last text alone and is exact: "a" and "A " are new, and "A" gets a
// second row once "a" came between.
TEST_F(CaptureTest, TicksAppendNewTextsAndClicksPutRowsBack) {
    ShowWindow();
    Run({
        {"empty clipboard at the first tick", Action::Tick, "", {}, -1, "", 0},
        {"A copied", Action::Copy, "A", {}, -1, "", 0},
        {"tick appends A", Action::Tick, "", {"A"}, 0, "A", 0},
        {"A stays", Action::Tick, "", {"A"}, 0, "A", 0},
        {"B copied", Action::Copy, "B", {"A"}, 0, "A", 0},
        {"tick appends B and selects it", Action::Tick, "", {"A", "B"}, 1, "B", 0},
        {"B stays", Action::Tick, "", {"A", "B"}, 1, "B", 0},
        {"the user clicks A", Action::Click, "0", {"A", "B"}, 0, "B", 1},
        {"the tick sees A and appends nothing", Action::Tick, "", {"A", "B"}, 0, "A", 0},
        {"A stays after the click", Action::Tick, "", {"A", "B"}, 0, "A", 0},
        {"a in lower case is new", Action::Copy, "a", {"A", "B"}, 0, "A", 0},
        {"tick appends a", Action::Tick, "", {"A", "B", "a"}, 2, "a", 0},
        {"A again", Action::Copy, "A", {"A", "B", "a"}, 2, "a", 0},
        {"equal texts may repeat", Action::Tick, "", {"A", "B", "a", "A"}, 3, "A", 0},
        {"A with a trailing blank", Action::Copy, "A ", {"A", "B", "a", "A"}, 3, "A", 0},
        {"is new too", Action::Tick, "", {"A", "B", "a", "A", "A "}, 4, "A ", 0},
    });
    // Two bytes and no closing NUL: ticks only read, so the copied bytes are still there.
    EXPECT_EQ(desktop->Data(CF_TEXT), QByteArray("A ", 2));
}

TEST_F(CaptureTest, AClickedRowIsOnTheClipboardAndInTheNotepad) {
    ShowWindow();
    Copy("one\r\ntwo");
    Tick();
    Copy("B");
    Tick();
    ClickRow(0);
    // Eight bytes of text plus the NUL that a click writes after the row.
    EXPECT_EQ(desktop->Data(CF_TEXT), QByteArray("one\r\ntwo\0", 9));
    EXPECT_EQ(desktop->Owner(), SimulatedSystem::ThisProgram);
    // The notepad gets the row with a line end added.
    EXPECT_EQ(Notepad(), "one\r\ntwo\r\n");
    Tick();
    EXPECT_EQ(Rows(), RowList({"one\r\ntwo", "B"}));
    EXPECT_TRUE(desktop->MessageBoxes.empty());
}

// The flag records that a click happened, not which text it wrote. The tick after the clicks
// therefore treats "C" like a clicked row: it becomes LastText without getting a row, and the
// following tick sees no change.
TEST_F(CaptureTest, ATextCopiedInTheIntervalOfAClickIsNotAppended) {
    ShowWindow();
    Run({
        {"A copied", Action::Copy, "A", {}, -1, "", 0},
        {"A appended", Action::Tick, "", {"A"}, 0, "A", 0},
        {"B copied", Action::Copy, "B", {"A"}, 0, "A", 0},
        {"B appended", Action::Tick, "", {"A", "B"}, 1, "B", 0},
        {"click A", Action::Click, "0", {"A", "B"}, 0, "B", 1},
        {"click B in the same interval", Action::Click, "1", {"A", "B"}, 1, "B", 1},
        {"C copied in the interval", Action::Copy, "C", {"A", "B"}, 1, "B", 1},
        {"C is held back", Action::Tick, "", {"A", "B"}, 1, "C", 0},
        {"C stays", Action::Tick, "", {"A", "B"}, 1, "C", 0},
    });
}

// A clipboard held by another program reads as an empty text. That differs from "A", so it gets a
// row; LastText is then empty, so further busy ticks add nothing, and after the release "A" counts
// as new again.
TEST_F(CaptureTest, ABusyClipboardLeavesAnEmptyRowThenTheTextAgain) {
    Run({
        {"A copied", Action::Copy, "A", {}, -1, "", 0},
        {"A appended", Action::Tick, "", {"A"}, 0, "A", 0},
        {"another program holds the clipboard", Action::Hold, "", {"A"}, 0, "A", 0},
        {"an empty row", Action::Tick, "", {"A", ""}, 1, "", 0},
        {"nothing more while it stays busy", Action::Tick, "", {"A", ""}, 1, "", 0},
        {"released", Action::Release, "", {"A", ""}, 1, "", 0},
        {"the text again", Action::Tick, "", {"A", "", "A"}, 2, "A", 0},
    });
    EXPECT_TRUE(desktop->MessageBoxes.empty());
}

TEST_F(CaptureTest, AClickWithNmCheckedLeavesTheNotepadAlone) {
    ShowWindow();
    Copy("A");
    Tick();
    Copy("B");
    Tick();
    Form1->Memo1->SetText("typed");
    // With nm checked a click still writes the clipboard and sets the flag; only the notepad is
    // left out.
    Form1->nm->SetChecked(true);
    ClickRow(0);
    EXPECT_EQ(Notepad(), "typed");
    EXPECT_EQ(desktop->Data(CF_TEXT), QByteArray("A\0", 2));
    EXPECT_EQ(ListClicked, 1);
}

TEST_F(CaptureTest, AClickWhileLastTextIsEmptyLeavesTheClipboard) {
    ShowWindow();
    Copy("A");
    Tick();
    // A bitmap alone gives the tick no text, so it appends an empty row and LastText becomes
    // empty.
    desktop->PutAsProgram("other", {{CF_BITMAP, "pixels"}});
    Tick();
    ASSERT_EQ(Rows(), RowList({"A", ""}));
    // With LastText empty the click fills the notepad but does not touch the clipboard, so the
    // next tick still reads an empty text and appends nothing.
    ClickRow(0);
    EXPECT_EQ(Notepad(), "A\r\n");
    EXPECT_FALSE(desktop->HasFormat(CF_TEXT));
    EXPECT_EQ(desktop->Owner(), "other");
    Tick();
    EXPECT_EQ(Rows(), RowList({"A", ""}));
    EXPECT_EQ(ListClicked, 0);
}

TEST_F(CaptureTest, EveryChangeAndClickWakesTheSleepingTimerForItsTick) {
    ShowWindow();
    Form1->T->SetInterval(20);
    Form1->T->SetEnabled(true);
    Copy("A");
    ASSERT_TRUE(WaitUntil([&] { return Rows() == RowList({"A"}); }));
    desktop->PutAsProgram("other", {{CF_BITMAP, "pixels"}});
    ASSERT_TRUE(WaitUntil([&] { return Rows() == RowList({"A", ""}); }));
    // LastText is empty: the click leaves the clipboard alone, yet the tick after it comes.
    ClickRow(0);
    EXPECT_EQ(ListClicked, 1);
    ASSERT_TRUE(WaitUntil([&] { return ListClicked == 0; }));
    Copy("C");
    ASSERT_TRUE(WaitUntil([&] { return Rows() == RowList({"A", "", "C"}); }));
    desktop->HoldOpen("other");
    ASSERT_TRUE(WaitUntil([&] { return Rows() == RowList({"A", "", "C", ""}); }));
    desktop->ReleaseHold();
    ASSERT_TRUE(WaitUntil([&] { return Rows() == RowList({"A", "", "C", "", "C"}); }));
    EXPECT_TRUE(desktop->MessageBoxes.empty());
}

TEST_F(CaptureTest, AClickWhileAnotherProgramHoldsTheClipboardShowsTheError) {
    ShowWindow();
    Copy("A");
    Tick();
    Copy("B");
    Tick();
    desktop->HoldOpen("other");
    ClickRow(0);
    ASSERT_EQ(desktop->MessageBoxes.size(), 1u);
    EXPECT_EQ(desktop->MessageBoxes[0].text, "Impossible d'ouvrir le Presse-papiers.");
    EXPECT_EQ(desktop->MessageBoxes[0].caption, Application->Title());
    EXPECT_EQ(desktop->MessageBoxes[0].icon, MessageIcon::Error);
    // The failed clipboard write stops neither the notepad nor the flag.
    EXPECT_EQ(Notepad(), "A\r\n");
    EXPECT_EQ(ListClicked, 1);
    EXPECT_EQ(desktop->Data(CF_TEXT), "B");
    desktop->ReleaseHold();
    // The clipboard still holds "B", equal to LastText, so this tick only clears the flag.
    Tick();
    EXPECT_EQ(Rows(), RowList({"A", "B"}));
    EXPECT_EQ(Form1->LastText, "B");
    EXPECT_EQ(ListClicked, 0);
}

TEST_F(CaptureTest, TheTickGoesOnWhileTheErrorBoxOfAClickIsOpen) {
    ShowWindow();
    Copy("A");
    Tick();
    desktop->HoldOpen("other");
    // The list cannot give -1, so this value would show that the callback never ran.
    int rowsWhileOpen = -1;
    desktop->WhileMessageBoxOpen = [&] {
        desktop->ReleaseHold();
        Copy("C");
        Tick();
        rowsWhileOpen = Form1->Lb->Items().GetCount();
    };
    Copy("B");
    Form1->LastText = "A";
    desktop->HoldOpen("other");
    ClickRow(0);
    // The nested tick already finds the click's flag set: it takes "C" as LastText and appends no
    // row.
    EXPECT_EQ(rowsWhileOpen, 1);
    EXPECT_EQ(Form1->LastText, "C");
}

TEST_F(CaptureTest, KeyboardSelectionPutsEachRowOnTheClipboard) {
    ShowWindow();
    for (const char* text : {"A", "B", "C"}) {
        Copy(text);
        Tick();
    }
    Form1->Lb->setFocus();
    // The last append left row 2 selected, so Up lands on row 1 and has the effect of a click on
    // it.
    QTest::keyClick(Form1->Lb, Qt::Key_Up);
    EXPECT_EQ(Form1->Lb->ItemIndex(), 1);
    EXPECT_EQ(desktop->Data(CF_TEXT), QByteArray("B\0", 2));
    EXPECT_EQ(Notepad(), "B\r\n");
    QTest::keyClick(Form1->Lb, Qt::Key_Home);
    EXPECT_EQ(desktop->Data(CF_TEXT), QByteArray("A\0", 2));
    Tick();
    EXPECT_EQ(Rows().size(), 3u);
    // A letter key jumps to the row starting with it, and this selection writes the clipboard too.
    QTest::keyClick(Form1->Lb, Qt::Key_C);
    EXPECT_EQ(Form1->Lb->ItemIndex(), 2);
    EXPECT_EQ(desktop->Data(CF_TEXT), QByteArray("C\0", 2));
}

TEST_F(CaptureTest, ARightClickKeepsTheSelectionAndRaisesNoClick) {
    ShowWindow();
    Copy("A");
    Tick();
    Copy("B");
    Tick();
    const QRect first = Form1->Lb->ItemRect(0).ToQRect();
    QTest::mousePress(Form1->Lb->viewport(), Qt::RightButton, {}, first.center());
    QTest::mouseRelease(Form1->Lb->viewport(), Qt::RightButton, {}, first.center());
    EXPECT_EQ(Form1->Lb->ItemIndex(), 1);
    EXPECT_EQ(ListClicked, 0);
}

TEST_F(CaptureTest, TheMenuOpensAtARightClickAndTicksGoOnWhileItIsOpen) {
    ShowWindow();
    Copy("A");
    Tick();
    Copy("B");
    Tick();
    int usuniete = 0;
    Form1->Usu1->OnClick = [&] { ++usuniete; };
    QStringList captions;
    int rowsWhileOpen = 0;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (const QAction* action : menu->actions())
            captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        Copy("C");
        Form1->T->SetInterval(10);
        Form1->T->SetEnabled(true);
        ASSERT_TRUE(WaitUntil([&] { return Form1->Lb->Items().GetCount() == 3; }, 2000));
        rowsWhileOpen = Form1->Lb->Items().GetCount();
        Form1->T->SetEnabled(false);
        QAction* usun = menu->actions()[2];
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(usun).center());
    });
    OpenListMenu();
    EXPECT_EQ(captions.join('|'), "Nadpisz|-|Usuń|-|Dodaj do Notatnika|-|Dodaj z Notatnika|-|"
                                  "Wczytaj text z schowka|-|Dodaj text do schowka|-|Licencja");
    EXPECT_EQ(rowsWhileOpen, 3);
    EXPECT_EQ(usuniete, 1);
    EXPECT_EQ(Form1->Lb->ItemIndex(), 2);
    EXPECT_EQ(ListClicked, 0);
}

TEST_F(CaptureTest, AFullListReportsOnceAtATimeAndTriesAgain) {
    Form1->Lb->SetCapacity(1);
    Copy("A");
    Tick();
    Copy("B");
    int nestedBoxes = 0;
    desktop->WhileMessageBoxOpen = [&] {
        const size_t before = desktop->MessageBoxes.size();
        Tick();
        Tick();
        nestedBoxes += static_cast<int>(desktop->MessageBoxes.size() - before);
    };
    Tick();
    ASSERT_EQ(desktop->MessageBoxes.size(), 1u);
    EXPECT_EQ(desktop->MessageBoxes[0].text, "Impossible d'insérer une ligne.");
    EXPECT_EQ(nestedBoxes, 0);
    // LastText moves only when the row went in. As it is still "A", the next tick finds "B" new
    // and tries again, with one more box.
    EXPECT_EQ(Form1->LastText, "A");
    desktop->WhileMessageBoxOpen = nullptr;
    Tick();
    EXPECT_EQ(desktop->MessageBoxes.size(), 2u);
    Form1->Lb->SetCapacity(TListBox::DefaultCapacity);
    Tick();
    EXPECT_EQ(Rows(), RowList({"A", "B"}));
    EXPECT_EQ(Form1->LastText, "B");
}

TEST_F(CaptureTest, OddTextsBecomeOneRowOfTheirBytesUpToTheFirstNul) {
    ShowWindow();
    QByteArray huge(50 * 1024 * 1024, 'x');
    huge[1000] = '\n';
    // Not valid UTF-8: 0xff and 0xfe never occur in it, and "(" cannot follow 0xc3. Decoding and
    // encoding again would change these bytes.
    const QByteArray invalid("\xff\xfe\xc3(", 4);
    QByteArray manyLines;
    for (int i = 0; i < 20000; ++i)
        manyLines += "line\r\n";
    // The row must end before the NUL, so "tail" is dropped, while the line feed at 1000 stays
    // inside the row.
    Copy(huge + QByteArray("\0tail", 5));
    Tick();
    Copy(invalid);
    Tick();
    Copy(manyLines);
    Tick();
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Rows()[0], huge);
    EXPECT_EQ(Rows()[1], invalid);
    EXPECT_EQ(Rows()[2], manyLines);
    const QImage shown = Form1->Lb->viewport()->grab().toImage();
    EXPECT_FALSE(shown.isNull());
    ClickRow(1);
    EXPECT_EQ(desktop->Data(CF_TEXT), invalid + QByteArray(1, '\0'));
    EXPECT_EQ(Notepad(), invalid + "\r\n");
}

} // namespace
