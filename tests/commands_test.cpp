#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>

namespace {

using RowList = std::vector<QByteArray>;

// The -1 is the list's index for "no row selected", which the commands pass on when they ask for
// the selected row.
const QByteArray IndexError = "Indice de liste hors limites (-1)";
const QByteArray ClipboardError = "Impossible d'ouvrir le Presse-papiers.";

class CommandsTest : public MainWindowTest {
protected:
    // Runs the command of the strip's button or the list menu's item with this caption,
    // as a click on it does.
    void Choose(const char* caption) {
        // The captions hold Polish letters as UTF-8 bytes, so they are decoded before being
        // compared with the widgets' text.
        const QString wanted = QString::fromUtf8(caption);
        for (TButton* button : {Form1->BitBtn4, Form1->BitBtn7})
            if (button->text() == wanted) {
                button->click();
                return;
            }
        for (const auto& item : Form1->PopupMenu1->Items())
            if (item->Caption == wanted) {
                // A fatal assertion ends only this helper, not the calling test, which then goes
                // on to its own checks.
                ASSERT_TRUE(item->OnClick) << caption;
                application->Dispatch(item->OnClick);
                return;
            }
        FAIL() << "no command " << caption;
    }
    // Rows captured by ticks, the last one selected and the clipboard's text.
    void Capture(const RowList& texts) {
        // Each text gets its own tick, because a second copy before the tick would replace the
        // first on the clipboard.
        for (const QByteArray& text : texts) {
            Copy(text);
            Tick();
        }
    }
    // An empty list before the first tick, with no box shown yet.
    void StartOver() {
        Form1->Lb->Items().Clear();
        // Without this a case could lose its first capture: if the previous case ended with
        // LastText "A", a tick that finds "A" again appends nothing.
        Form1->LastText.clear();
        desktop->MessageBoxes.clear();
    }
    QStringList Boxes() const {
        QStringList texts;
        for (const RecordedMessageBox& box : desktop->MessageBoxes)
            texts << box.text;
        return texts;
    }
};

TEST_F(CommandsTest, EveryCommandOnAnEmptyList) {
    struct Case {
        const char* command;
        RowList rows;
        QStringList boxes;
    };
    // Taken from the window rather than assumed, since the two commands that store the notepad
    // must give exactly this text as a row.
    const QByteArray notepad = Notepad();
    const Case cases[] = {
        {"Kasuj listę", {}, {}},
        {"Sortuj", {}, {}},
        {"Usuń", {}, {}},
        {"Dodaj do Notatnika", {}, {IndexError}},
        {"Dodaj text do schowka", {}, {IndexError}},
        {"Nadpisz", {notepad}, {}},
        {"Dodaj z Notatnika", {notepad}, {}},
        {"Wczytaj text z schowka", {"copied"}, {}},
    };
    ShowWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        StartOver();
        // No tick follows, so "copied" can reach the list only through the command that loads the
        // clipboard. The owner "other" checked below shows that no command wrote to the clipboard.
        Copy("copied");
        Choose(c.command);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(Form1->Lb->ItemIndex(), -1);
        EXPECT_EQ(Boxes(), c.boxes);
        EXPECT_EQ(Notepad(), notepad);
        EXPECT_EQ(desktop->Data(CF_TEXT), "copied");
        EXPECT_EQ(desktop->Owner(), "other");
        EXPECT_EQ(ListClicked, 0);
    }
}

TEST_F(CommandsTest, TheListIndexErrorWithNoSelectionAndRightAfterUsun) {
    struct Case {
        const char* command;
        bool afterUsun;
    };
    ShowWindow();
    for (const Case c :
         {Case{"Dodaj do Notatnika", false}, Case{"Dodaj do Notatnika", true},
          Case{"Dodaj text do schowka", false}, Case{"Dodaj text do schowka", true}}) {
        SCOPED_TRACE(testing::Message() << c.command << (c.afterUsun ? " after Usuń" : ""));
        StartOver();
        Capture({"A", "B", "C"});
        if (c.afterUsun) {
            ClickRow(1);
            // Removing the selected row leaves nothing selected, so the next command meets the
            // same index -1 as with the selection cleared by hand.
            Choose("Usuń");
            EXPECT_EQ(Rows(), RowList({"A", "C"}));
        } else {
            Form1->Lb->SetItemIndex(-1);
        }
        // Sampled only now, because the click on a row above has already changed both the notepad
        // and the clipboard.
        const QByteArray notepad = Notepad();
        const QByteArray clipboard = desktop->Data(CF_TEXT);
        Choose(c.command);
        ASSERT_EQ(desktop->MessageBoxes.size(), 1u);
        EXPECT_EQ(desktop->MessageBoxes[0].text, IndexError);
        EXPECT_EQ(desktop->MessageBoxes[0].caption, Application->Title());
        EXPECT_EQ(desktop->MessageBoxes[0].icon, MessageIcon::Error);
        EXPECT_EQ(Notepad(), notepad);
        EXPECT_EQ(desktop->Data(CF_TEXT), clipboard);
        EXPECT_EQ(Form1->Lb->ItemIndex(), -1);
    }
}

TEST_F(CommandsTest, SortujOrdersOnceAndKeepsTheHighlightsIndexAndTheNotepad) {
    ShowWindow();
    Capture({"b", "C", "a"});
    // A click loads the row into the notepad with a line break added, and puts it on the clipboard
    // with a closing NUL.
    ClickRow(1);
    ASSERT_EQ(Notepad(), "C\r\n");
    Choose("Sortuj");
    // Letter case does not decide the order: by plain bytes "C" would come before "a".
    EXPECT_EQ(Rows(), RowList({"a", "b", "C"}));
    // The selection keeps its index, not its row: index 1 was "C" and is now "b". The notepad
    // still shows "C".
    EXPECT_EQ(Form1->Lb->ItemIndex(), 1);
    EXPECT_EQ(Notepad(), "C\r\n");
    EXPECT_EQ(desktop->Data(CF_TEXT), QByteArray("C\0", 2));
    // The list is sorted once and not kept sorted, so the "B" captured below goes to the end
    // instead of next to "b".
    EXPECT_FALSE(Form1->Lb->Sorted());
    // Uses up the click made above, since the first tick after a click captures nothing; "B" would
    // be held back otherwise.
    Tick();
    Copy("B");
    Tick();
    EXPECT_EQ(Rows(), RowList({"a", "b", "C", "B"}));
    EXPECT_TRUE(desktop->MessageBoxes.empty());
}

TEST_F(CommandsTest, SortujOrdersLettersByTheUsersLocale) {
    struct Case {
        QLocale::Language language;
        RowList sorted;
    };
    const QLocale before;
    ShowWindow();
    for (const Case& c : {Case{QLocale::German, {"a", "o", "Ö", "z"}},
                          Case{QLocale::Swedish, {"a", "o", "z", "Ö"}}}) {
        SCOPED_TRACE(QLocale::languageToString(c.language).toStdString());
        QLocale::setDefault(QLocale(c.language));
        // A long list has its sort keys made in several parts at once, in the same locale.
        for (const int copies : {1, 5000}) {
            StartOver();
            for (int i = 0; i < copies; ++i)
                for (const char* text : {"Ö", "z", "o", "a"})
                    Form1->Lb->Items().Add(text);
            Choose("Sortuj");
            RowList sorted;
            for (const QByteArray& text : c.sorted)
                sorted.insert(sorted.end(), static_cast<size_t>(copies), text);
            EXPECT_TRUE(Rows() == sorted) << copies;
        }
    }
    QLocale::setDefault(before);
}

TEST_F(CommandsTest, SortujKeepsTheFirstVisibleRowsIndexAndMeasuresEveryRowAgain) {
    ShowWindow();
    for (int i = 0; i < 40; ++i)
        Form1->Lb->Items().Add("row " + QByteArray::number(39 - i));
    Form1->Lb->SetTopIndex(7);
    const int before = Form1->Lb->RowHeight(0);
    // Changed after the rows were added, so a height above the earlier one has to come from a new
    // measurement.
    Form1->ItemSpacing = 12;
    Choose("Sortuj");
    EXPECT_EQ(Form1->Lb->TopIndex(), 7);
    EXPECT_EQ(Form1->Lb->ItemIndex(), -1);
    EXPECT_EQ(Form1->Lb->Items().Get(0), "row 0");
    // The order is by text, not by number: "row 10" to "row 39" all come before "row 4", and "row
    // 9" is last.
    EXPECT_EQ(Form1->Lb->Items().Get(39), "row 9");
    for (int i = 0; i < 40; ++i)
        ASSERT_GT(Form1->Lb->RowHeight(i), before) << i;
}

TEST_F(CommandsTest, DodajDoNotatnikaAppendsByTheMemosRule) {
    struct Case {
        QByteArray notepad;
        QByteArray row;
        QByteArray after;
    };
    ShowWindow();
    for (const Case& c :
         {Case{"abc", "xyz", "abc\r\nxyz"}, Case{"abc\r\n", "xyz", "abc\r\nxyz\r\n"},
          Case{"", "xyz", "xyz\r\n"}, Case{"abc", "x\r\ny", "abc\r\nx\r\ny"}}) {
        SCOPED_TRACE(c.notepad.constData());
        StartOver();
        Capture({c.row});
        Form1->Memo1->SetText(c.notepad);
        Form1->Memo1->SetCaret(0);
        Choose("Dodaj do Notatnika");
        EXPECT_EQ(Notepad(), c.after);
        EXPECT_EQ(Form1->Memo1->Caret(), Notepad().size());
        EXPECT_EQ(Rows(), RowList({c.row}));
        EXPECT_EQ(Form1->Lb->ItemIndex(), 0);
    }
}

TEST_F(CommandsTest, AbcTypedInTheNotepadIsItsWholeTextWithoutTheWrapping) {
    ShowWindow();
    // A no-break space stays one when the user types after it.
    const QByteArray abc("a\xc2\xa0"
                         "bc");
    Form1->Memo1->SetText(abc.left(3));
    Form1->Memo1->setFocus();
    QTest::keyClick(Form1->Memo1, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(Form1->Memo1, "bc");
    Capture({"xyz"});
    Choose("Dodaj do Notatnika");
    EXPECT_EQ(Notepad(), abc + "\r\nxyz");
    const QByteArray longLine(2000, 'w');
    QTest::keyClick(Form1->Memo1, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(Form1->Memo1, QString::fromLatin1(longLine));
    QTest::keyClick(Form1->Memo1, Qt::Key_Return);
    ASSERT_GT(Form1->Memo1->DisplayedLineCount(), 4);
    EXPECT_EQ(Notepad(), abc + "\r\nxyz\r\n" + longLine + "\r\n");
    Choose("Dodaj z Notatnika");
    EXPECT_EQ(Rows(), RowList({"xyz", abc + "\r\nxyz\r\n" + longLine + "\r\n"}));
}

TEST_F(CommandsTest, TypingInTheNotepadChangesOnlyTheTypedBytes) {
    ShowWindow();
    const QByteArray odd("\xff\xfe(\r\nlone\rcr\nlf \xc0\x80 \xf0\x9f\x98\x80 \xe2\x82", 26);
    Form1->Lb->Items().Add(odd);
    ClickRow(0);
    ASSERT_EQ(Notepad(), odd + "\r\n");
    Form1->Memo1->setFocus();
    QTest::keyClicks(Form1->Memo1, "z");
    EXPECT_EQ(Notepad(), odd + "\r\nz");
    QTest::keyClick(Form1->Memo1, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(Form1->Memo1, "a");
    QTest::keyClick(Form1->Memo1, Qt::Key_Return);
    EXPECT_EQ(Notepad(), "a\r\n" + odd + "\r\nz");
    QTest::keyClick(Form1->Memo1, Qt::Key_Backspace);
    QTest::keyClick(Form1->Memo1, Qt::Key_Backspace);
    EXPECT_EQ(Notepad(), odd + "\r\nz");
    // The emoji after the overlong pair: a character of two display units.
    Form1->Memo1->SetCaret(Notepad().indexOf("\xf0\x9f\x98\x80") + 4);
    QTest::keyClicks(Form1->Memo1, "!");
    QByteArray typed = odd;
    typed.insert(23, '!');
    EXPECT_EQ(Notepad(), typed + "\r\nz");
    Form1->Memo1->Undo();
    EXPECT_EQ(Notepad(), odd + "\r\nz");
    Choose("Nadpisz");
    EXPECT_EQ(Rows(), RowList({odd + "\r\nz"}));
}

TEST_F(CommandsTest, NadpiszAfterAClickAndWithoutASelection) {
    ShowWindow();
    Capture({"abc", "def"});
    ClickRow(0);
    Choose("Nadpisz");
    // The click loaded "abc" with a line break added, and overwriting stores the notepad as it is,
    // so the row gains that break.
    EXPECT_EQ(Rows(), RowList({"abc\r\n", "def"}));
    EXPECT_EQ(Form1->Lb->ItemIndex(), 0);
    const int height = Form1->Lb->RowHeight(0);
    // The trailing break must not make the row taller than a one-line row.
    EXPECT_EQ(height, Form1->Lb->RowHeight(1));

    Form1->Memo1->SetText("edited");
    // Selecting by index does not load the row into the notepad as a click does, so "edited" is
    // still there to be stored.
    Form1->Lb->SetItemIndex(1);
    Choose("Nadpisz");
    EXPECT_EQ(Rows(), RowList({"abc\r\n", "edited"}));
    EXPECT_EQ(Form1->Lb->ItemIndex(), 1);

    Form1->Lb->SetItemIndex(-1);
    // With no row to overwrite the command appends one instead, and leaves the list without a
    // selection.
    Choose("Nadpisz");
    EXPECT_EQ(Rows(), RowList({"abc\r\n", "edited", "edited"}));
    EXPECT_EQ(Form1->Lb->ItemIndex(), -1);
    EXPECT_TRUE(desktop->MessageBoxes.empty());
}

TEST_F(CommandsTest, DodajTextDoSchowkaThenATick) {
    struct Case {
        const char* name;
        int clickedRow; // -1: no click in the interval
        int commandRow;
        RowList rows;
        int selected;
    };
    // Each case starts with LastText "C". Writing "A" differs from it, so the tick appends a row
    // at index 4 and selects it; writing "C" matches and adds nothing. After a click the tick also
    // adds nothing, but still records "A" in LastText.
    const Case cases[] = {
        {"an older row comes back as a new selected last row", -1, 0, {"A", "B", "C", "", "A"}, 4},
        {"the text equal to LastText is not appended", -1, 2, {"A", "B", "C", ""}, 2},
        {"a row clicked in the interval holds it back", 1, 0, {"A", "B", "C", ""}, 0},
        {"an empty row comes back as an empty row", -1, 3, {"A", "B", "C", "", ""}, 4},
    };
    ShowWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        Capture({"A", "B", "C"});
        // The empty row gets index 3 without passing through the clipboard, so LastText stays "C"
        // and the last case's empty text counts as new.
        Form1->Lb->Items().Add("");
        if (c.clickedRow >= 0)
            ClickRow(c.clickedRow);
        // Set after the click, so the command works on commandRow while the click still holds back
        // the next tick.
        Form1->Lb->SetItemIndex(c.commandRow);
        const int clicked = ListClicked;
        Choose("Dodaj text do schowka");
        const QByteArray row = Form1->Lb->Items().Get(c.commandRow);
        EXPECT_EQ(desktop->Data(CF_TEXT), row + QByteArray(1, '\0'));
        EXPECT_EQ(desktop->Owner(), SimulatedSystem::ThisProgram);
        // Copying by command must not count as a click on the list, or the tick below would append
        // nothing in the first case.
        EXPECT_EQ(ListClicked, clicked);
        Tick();
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(Form1->Lb->ItemIndex(), c.selected);
        EXPECT_EQ(Form1->LastText, row);
        // A second tick adds nothing in any case, as LastText now equals the clipboard's text.
        // This covers the held-back row too: it is dropped, not delayed.
        Tick();
        EXPECT_EQ(Rows(), c.rows);
    }
    EXPECT_TRUE(desktop->MessageBoxes.empty());
}

TEST_F(CommandsTest, WczytajTextZSchowkaTwiceAppendsTheTextTwice) {
    ShowWindow();
    Capture({"A", "X"});
    Form1->Lb->SetItemIndex(0);
    Choose("Wczytaj text z schowka");
    // Loading on command ignores LastText, so "X" is appended each time although the tick had
    // already captured it.
    Choose("Wczytaj text z schowka");
    EXPECT_EQ(Rows(), RowList({"A", "X", "X", "X"}));
    EXPECT_EQ(Form1->Lb->ItemIndex(), 0);
    desktop->PutAsProgram("other", {{CF_BITMAP, "pixels"}});
    Choose("Wczytaj text z schowka");
    // A clipboard without text reads as empty, and the command still appends that as an empty row.
    // The bitmap itself stays in place.
    EXPECT_EQ(Rows(), RowList({"A", "X", "X", "X", ""}));
    EXPECT_EQ(Form1->Lb->ItemIndex(), 0);
    EXPECT_TRUE(desktop->HasFormat(CF_BITMAP));
}

TEST_F(CommandsTest, ListCommandsLeaveTheClipboardsTextOutOfTheFollowingTicks) {
    struct Case {
        const char* command;
        RowList rows;
    };
    ShowWindow();
    for (const Case& c : {Case{"Kasuj listę", {}}, Case{"Usuń", {"A"}}}) {
        SCOPED_TRACE(c.command);
        StartOver();
        Capture({"A", "B"});
        Choose(c.command);
        // "B" is still on the clipboard after its row is gone, but it also still equals LastText,
        // so the ticks do not bring it back.
        Tick();
        Tick();
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(Form1->Lb->ItemIndex(), -1);
        Copy("D");
        Tick();
        RowList withD = c.rows;
        withD.push_back("D");
        EXPECT_EQ(Rows(), withD);
    }
}

TEST_F(CommandsTest, ANewTextCapturedWhileTheMenuIsOpenIsTheOneUsunRemoves) {
    ShowWindow();
    Capture({"A", "B"});
    ClickRow(0);
    // Uses up the click, so that the tick run while the menu is open is free to capture.
    Tick();
    int rowsWhileOpen = 0;
    // Queued before the menu opens, so it runs from the event loop that is active while the menu
    // is up.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        Copy("new");
        Tick();
        rowsWhileOpen = Form1->Lb->Items().GetCount();
        // Down to the first item, down past the separator to "Usuń", then Enter.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    OpenListMenu();
    // Also proves that the queued steps ran at all, since the count would still be 0 otherwise.
    EXPECT_EQ(rowsWhileOpen, 3);
    // Capturing "new" moved the selection to it, and the command removes the row selected when it
    // runs, not the one selected when the menu opened.
    EXPECT_EQ(Rows(), RowList({"A", "B"}));
    EXPECT_EQ(Form1->Lb->ItemIndex(), -1);
    Tick();
    EXPECT_EQ(Rows(), RowList({"A", "B"}));
}

TEST_F(CommandsTest, AClipboardHeldByAnotherProgramStopsTheClipboardCommands) {
    struct Case {
        const char* command;
    };
    ShowWindow();
    for (const Case c : {Case{"Wczytaj text z schowka"}, Case{"Dodaj text do schowka"}}) {
        SCOPED_TRACE(c.command);
        StartOver();
        Capture({"A", "B"});
        Form1->Lb->SetItemIndex(0);
        // Held only around the command: Capture needs a free clipboard before it, and the checks
        // read the clipboard after the release.
        desktop->HoldOpen("other");
        Choose(c.command);
        desktop->ReleaseHold();
        ASSERT_EQ(desktop->MessageBoxes.size(), 1u);
        EXPECT_EQ(desktop->MessageBoxes[0].text, ClipboardError);
        EXPECT_EQ(desktop->MessageBoxes[0].caption, Application->Title());
        EXPECT_EQ(Rows(), RowList({"A", "B"}));
        EXPECT_EQ(Form1->Lb->ItemIndex(), 0);
        EXPECT_EQ(desktop->Data(CF_TEXT), "B");
        EXPECT_EQ(desktop->Owner(), "other");
    }
}

TEST_F(CommandsTest, AFullListRefusesTheAppendingCommands) {
    ShowWindow();
    Capture({"A", "B"});
    // Without a selection "Nadpisz" appends, so a full list refuses it like the other two
    // commands.
    Form1->Lb->SetItemIndex(-1);
    Form1->Lb->SetCapacity(2);
    for (const char* command : {"Dodaj z Notatnika", "Wczytaj text z schowka", "Nadpisz"}) {
        SCOPED_TRACE(command);
        desktop->MessageBoxes.clear();
        Choose(command);
        EXPECT_EQ(Boxes(), QStringList({"Impossible d'insérer une ligne."}));
        EXPECT_EQ(Rows(), RowList({"A", "B"}));
    }
    Form1->Lb->SetItemIndex(1);
    // With a row selected the same command replaces it in place, which needs no free slot and
    // therefore works at full capacity.
    Choose("Nadpisz");
    EXPECT_EQ(Rows(), RowList({"A", Notepad()}));
    EXPECT_EQ(Form1->Lb->ItemIndex(), 1);
}

TEST_F(CommandsTest, RowsOfAnyBytesSortOverwriteAndCopyUnchanged) {
    ShowWindow();
    QByteArray huge(50 * 1024 * 1024, 'x');
    // An invalid first byte and, below, a lone carriage return keep the large row from being plain
    // text.
    huge[0] = '\xff';
    huge[1000] = '\r';
    const RowList odd = {
        huge,
        QByteArray("\xff\xfe\xc3(", 4),
        QByteArray("\xc0\x80 overlong", 10),
        QByteArray("lone\rcr and lone\nlf", 19),
        QByteArray("no-break\xc2\xa0space, line\xe2\x80\xa8separator", 33),
        QByteArray("\xed\xa0\x80 surrogate", 13),
        "",
    };
    for (const QByteArray& row : odd)
        Form1->Lb->Items().Add(row);
    Choose("Sortuj");
    RowList sorted = Rows();
    RowList expected = odd;
    // Both lists are put in byte order only to compare their contents: the check is that sorting
    // lost or altered no row, whatever order the locale gave.
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    // Compared with == inside EXPECT_TRUE so that a failure does not print the 50 MB row.
    EXPECT_TRUE(sorted == expected);
    for (int i = 0; i < Form1->Lb->Items().GetCount(); ++i) {
        const QByteArray row = Form1->Lb->Items().Get(i);
        SCOPED_TRACE(row.left(40).toHex().constData());
        Form1->Lb->SetItemIndex(i);
        Choose("Dodaj text do schowka");
        EXPECT_TRUE(desktop->Data(CF_TEXT) == row + QByteArray(1, '\0'));
        // The large row skips the notepad steps here and is overwritten after the loop instead.
        if (row.size() > 1000)
            continue;
        ClickRow(i);
        EXPECT_EQ(Notepad(), row + "\r\n");
        // Overwriting keeps the number and order of rows, so the loop's index stays valid.
        Choose("Nadpisz");
        EXPECT_EQ(Form1->Lb->Items().Get(i), row + "\r\n");
        Choose("Dodaj do Notatnika");
        // The notepad already ends in a break, so the row, which now carries its own break, is
        // appended with another one behind it.
        EXPECT_EQ(Notepad(), row + "\r\n" + row + "\r\n\r\n");
    }
    // The huge row goes out to the clipboard, comes back as a new row, and is overwritten.
    const RowList shown = Rows();
    // Looked up by content, as its place after the locale's sort is not known in advance.
    const int at = static_cast<int>(std::find(shown.begin(), shown.end(), huge) - shown.begin());
    Form1->Lb->SetItemIndex(at);
    Choose("Dodaj text do schowka");
    Choose("Wczytaj text z schowka");
    const int last = Form1->Lb->Items().GetCount() - 1;
    EXPECT_TRUE(Form1->Lb->Items().Get(last) == huge);
    EXPECT_TRUE(Form1->Lb->Items().Get(at) == huge);
    Form1->Memo1->SetText("small");
    Choose("Nadpisz");
    EXPECT_EQ(Form1->Lb->Items().Get(at), "small");
    EXPECT_EQ(Form1->Lb->ItemIndex(), at);
    EXPECT_TRUE(desktop->MessageBoxes.empty());
}

} // namespace
