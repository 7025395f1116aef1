#include "main_window.h"
#include "platform/toolkit/caption_bar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

namespace {

using RowList = std::vector<QByteArray>;

class SwitchesTest : public MainWindowTest {
protected:
    // A movement of the pointer over the box, as the mouse gives it.
    void MoveOver(QWidget* box) {
        const QPointF place(box->width() / 2.0, box->height() / 2.0);
        QMouseEvent move(QEvent::MouseMove, place, box->mapToGlobal(place), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(box, &move);
    }
    bool OnTop() const { return Form1->FormStyle() == fsStayOnTop && desktop->StaysOnTop(Form1); }
    bool Normal() const { return Form1->FormStyle() == fsNormal && !desktop->StaysOnTop(Form1); }
};

TEST_F(SwitchesTest, CapturingOffKeepsTheTicksStateAndAClickMeanwhileHoldsBackTheFirstTick) {
    ShowWindow();
    Form1->T->SetEnabled(true);
    Copy("A");
    Tick();
    Copy("B");
    Tick();
    ASSERT_EQ(Rows(), RowList({"A", "B"}));

    // Checking the box alone changes nothing; the next movement over it stops the timer.
    Form1->nie->SetChecked(true);
    EXPECT_TRUE(Form1->T->Enabled());
    MoveOver(Form1->nie);
    EXPECT_FALSE(Form1->T->Enabled());
    EXPECT_EQ(Form1->LastText, "B");
    EXPECT_EQ(ListClicked, 0);

    // The row click works while capturing is off: it puts "A" on the clipboard and into the
    // notepad, and raises ListClicked to 1.
    ClickRow(0);
    EXPECT_EQ(desktop->Data(CF_TEXT), QByteArray("A\0", 2));
    EXPECT_EQ(Notepad(), "A\r\n");
    EXPECT_EQ(ListClicked, 1);
    // Nothing picks up "C" now, and another movement over the checked box must reset neither
    // LastText nor ListClicked.
    Copy("C");
    MoveOver(Form1->nie);
    EXPECT_FALSE(Form1->T->Enabled());
    EXPECT_EQ(Form1->LastText, "B");
    EXPECT_EQ(ListClicked, 1);

    Form1->nie->SetChecked(false);
    MoveOver(Form1->nie);
    ASSERT_TRUE(Form1->T->Enabled());
    // This tick finds ListClicked at 1, so it takes "C" as the last text without adding a row and
    // sets the count back to 0. The next copy, "D", is then added as usual.
    Tick();
    EXPECT_EQ(Rows(), RowList({"A", "B"})) << "the click made while capturing was off";
    EXPECT_EQ(Form1->LastText, "C");
    EXPECT_EQ(ListClicked, 0);
    Copy("D");
    Tick();
    EXPECT_EQ(Rows(), RowList({"A", "B", "D"}));
}

TEST_F(SwitchesTest, ACheckByKeyboardLeavesCapturingOnUntilTheNextMovement) {
    ShowWindow();
    Form1->T->SetEnabled(true);
    Form1->nie->setFocus();
    // A key press brings no mouse movement, so the box changes while capturing goes on.
    QTest::keyClick(Form1->nie, Qt::Key_Space);
    ASSERT_TRUE(Form1->nie->Checked());
    EXPECT_TRUE(Form1->T->Enabled());
    MoveOver(Form1->nie);
    EXPECT_FALSE(Form1->T->Enabled());
}

TEST_F(SwitchesTest, MovementsOverTheUncheckedBoxDoNotDelayTheTicks) {
    ShowWindow();
    Form1->T->SetEnabled(true);
    Copy("A");
    // Movements far more often than the interval: were each one to start it afresh, no
    // tick would ever come.
    for (int i = 0; i < 40 && Rows().empty(); ++i) {
        MoveOver(Form1->nie);
        QTest::qWait(50);
    }
    EXPECT_EQ(Rows(), RowList({"A"}));
}

TEST_F(SwitchesTest, AMovementOverTheBoxMakesTheMainWindowActiveAgain) {
    ShowWindow();
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    Form1->Memo1->setFocus();
    // A second form takes the activation away, so the main window has something to win back.
    TForm other(bsNone);
    other.resize(200, 100);
    other.Show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(Form1->isActiveWindow());
    // The window system sees no real movement here, so the activation has to come from the box's
    // handler. The focus must return to the memo and not stay on the box.
    MoveOver(Form1->nie);
    EXPECT_TRUE(QTest::qWaitFor([] { return Form1->isActiveWindow(); }));
    EXPECT_EQ(QApplication::focusWidget(), Form1->Memo1);
}

TEST_F(SwitchesTest, ZwFollowsALeftClickAtOnceAndNothingElse) {
    ShowWindow();
    // Changing window flags in Qt can create the native window anew. The same id at the end shows
    // that the switching kept it.
    const WId window = Form1->winId();
    ASSERT_TRUE(OnTop());
    QTest::mouseClick(Form1->zw, Qt::LeftButton);
    EXPECT_FALSE(Form1->zw->Checked());
    EXPECT_TRUE(Normal());
    QTest::mouseClick(Form1->zw, Qt::RightButton);
    EXPECT_FALSE(Form1->zw->Checked());
    EXPECT_TRUE(Normal());
    Form1->zw->setFocus();
    QTest::keyClick(Form1->zw, Qt::Key_Space);
    EXPECT_TRUE(Form1->zw->Checked());
    EXPECT_TRUE(Normal()) << "a keyboard toggle waits for the next mouse release";
    // A middle click does not toggle the box, but its release applies the state that the space key
    // left.
    QTest::mouseClick(Form1->zw, Qt::MiddleButton);
    EXPECT_TRUE(OnTop()) << "any button's release applies the box";
    QTest::mouseClick(Form1->zw, Qt::LeftButton);
    EXPECT_TRUE(Normal());
    QTest::mouseClick(Form1->zw, Qt::LeftButton);
    EXPECT_TRUE(OnTop());
    EXPECT_EQ(Form1->winId(), window);
    EXPECT_EQ(Form1->size(), QSize(700, 436));
}

TEST_F(SwitchesTest, ZaAppliesTheStoredSwitchOnceAndStopsItself) {
    struct Case {
        bool checked;
        TFormStyle style;
    };
    for (const Case c : {Case{false, fsNormal}, Case{true, fsStayOnTop}}) {
        SCOPED_TRACE(c.checked);
        // The round before may have left the normal style, so each case starts again from
        // stay-on-top.
        Form1->SetFormStyle(fsStayOnTop);
        Form1->za->SetEnabled(true);
        ShowWindow();
        Form1->za->SetEnabled(true);
        Form1->zw->SetChecked(c.checked);
        EXPECT_EQ(Form1->FormStyle(), fsStayOnTop) << "the layout's style until the tick";
        // The tick is called directly, so the case does not depend on timing.
        Form1->za->Tick();
        EXPECT_EQ(Form1->FormStyle(), c.style);
        EXPECT_FALSE(Form1->za->Enabled());
    }
}

TEST_F(SwitchesTest, ZaFiresOnItsOwnAboutATenthOfASecondAfterTheStart) {
    Form1->zw->SetChecked(false);
    Form1->za->SetEnabled(true);
    Form1->Show();
    // Read before qWaitFor runs the event loop, so the style is still the starting one.
    EXPECT_EQ(Form1->FormStyle(), fsStayOnTop);
    EXPECT_TRUE(QTest::qWaitFor([] { return Form1->FormStyle() == fsNormal; }));
    EXPECT_FALSE(Form1->za->Enabled());
}

TEST_F(SwitchesTest, TheTitleBarButtonsStandInOrderWithTheirHints) {
    ShowWindow();
    TCaptionButton* tray = Form1->FormTrayIcon1->CaptionButton;
    TCaptionButton* roller = Form1->FormRoller1->CaptionButton;
    TCaptionButton* autoRun = Form1->AppAutoRun1->CaptionButton;
    EXPECT_EQ(tray->Hint(), "Minimalizuj do zasobnika");
    EXPECT_EQ(roller->Hint(), "Zwiń");
    EXPECT_EQ(autoRun->Hint(), "Automatyczne uruchamianie  programu przy starcie systemu");
    EXPECT_EQ(tray->parentWidget(), Form1->CaptionBar());
    // From left to right: automatic start, roll up, tray. The loop below also expects them in the
    // right half of the window.
    EXPECT_LT(autoRun->x(), roller->x());
    EXPECT_LT(roller->x(), tray->x());
    EXPECT_TRUE(tray->isVisible() && roller->isVisible() && autoRun->isVisible());
    for (const TCaptionButton* button : {tray, roller, autoRun}) {
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_GT(button->x(), Form1->width() / 2);
    }
}

} // namespace
