#include "main_window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRegion>
#include <QTest>

namespace {

using RowList = std::vector<QByteArray>;
using TrayAndRollerTest = MainWindowTest;

TEST_F(TrayAndRollerTest, TtSendsTheWindowToTheTrayAndOneClickOnTheIconBringsItBack) {
    ShowWindow();
    Form1->Tt->SetEnabled(true);
    Form1->Tt->Tick();
    EXPECT_FALSE(Form1->Tt->Enabled());
    EXPECT_TRUE(Form1->isHidden());
    ASSERT_TRUE(desktop->TrayIconShown());
    EXPECT_EQ(desktop->TrayIconTip(), application->Title());
    EXPECT_TRUE(desktop->TrayIconHasPicture());

    desktop->ClickTrayIcon();
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(desktop->TrayIconShown()) << "the icon stays";
    // A click while the window is visible must leave it visible; the icon brings the window back
    // but does not hide it.
    desktop->ClickTrayIcon();
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(desktop->TrayIconShown());

    QTest::mouseClick(Form1->FormTrayIcon1->CaptionButton, Qt::LeftButton);
    EXPECT_TRUE(Form1->isHidden());
    EXPECT_TRUE(desktop->TrayIconShown());
    desktop->ClickTrayIcon();
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(desktop->MessageBoxes.empty());
}

TEST_F(TrayAndRollerTest, TheIconGoesWithTheProgram) {
    ShowWindow();
    QTest::mouseClick(Form1->FormTrayIcon1->CaptionButton, Qt::LeftButton);
    ASSERT_TRUE(desktop->TrayIconShown());
    application.reset();
    // The global pointer is cleared along with the application, so nothing run later reaches the
    // window through it.
    Form1 = nullptr;
    EXPECT_FALSE(desktop->TrayIconShown());
}

TEST_F(TrayAndRollerTest, TicksGoOnWhileTheWindowIsInTheTrayAndRestoreKeepsWhatTheyAdded) {
    ShowWindow();
    QTest::mouseClick(Form1->FormTrayIcon1->CaptionButton, Qt::LeftButton);
    ASSERT_TRUE(Form1->isHidden());
    Form1->T->SetEnabled(true);
    Copy("A");
    EXPECT_TRUE(QTest::qWaitFor([this] { return Rows() == RowList({"A"}); })) << Rows().size();
    // Stopped before the restore, so a row found afterwards was added while the window was hidden.
    Form1->T->SetEnabled(false);
    desktop->ClickTrayIcon();
    EXPECT_EQ(Rows(), RowList({"A"}));
    EXPECT_EQ(Form1->Lb->ItemIndex(), 0);
}

TEST_F(TrayAndRollerTest, WithoutANotificationAreaTheTrayButtonMinimisesTheWindow) {
    // Set before the window is shown, so it runs without a tray from the start.
    desktop->SetTrayAvailable(false);
    ShowWindow();
    QTest::mouseClick(Form1->FormTrayIcon1->CaptionButton, Qt::LeftButton);
    EXPECT_FALSE(desktop->TrayIconShown());
    // A minimised window is not hidden in Qt's sense, so the user can still get it back without an
    // icon.
    EXPECT_FALSE(Form1->isHidden());
    EXPECT_TRUE(QTest::qWaitFor([] { return Form1->isMinimized(); }));
}

TEST_F(TrayAndRollerTest, WhenTheNotificationAreaGoesTheHiddenWindowComesBack) {
    ShowWindow();
    QTest::mouseClick(Form1->FormTrayIcon1->CaptionButton, Qt::LeftButton);
    ASSERT_TRUE(Form1->isHidden());
    desktop->SetTrayAvailable(false);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(desktop->TrayIconShown()) << "the icon stays for the next notification area";
    // A shown window stays as it is when one appears and goes again.
    desktop->SetTrayAvailable(true);
    desktop->SetTrayAvailable(false);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(Form1->isMinimized());
}

TEST_F(TrayAndRollerTest, AMinimisedWindowThatWaitsForTheNotificationAreaGoesIntoIt) {
    desktop->SetTrayAvailable(false);
    ShowWindow();
    Form1->Tt->SetEnabled(true);
    Form1->Tt->Tick();
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->isMinimized(); }));
    EXPECT_FALSE(desktop->TrayIconShown());
    desktop->SetTrayAvailable(true);
    EXPECT_TRUE(Form1->isHidden());
    ASSERT_TRUE(desktop->TrayIconShown());
    desktop->ClickTrayIcon();
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(Form1->isMinimized()) << "restored whole, not to the taskbar";
}

TEST_F(TrayAndRollerTest, AWindowTheUserBroughtBackStaysWhenTheNotificationAreaAppears) {
    desktop->SetTrayAvailable(false);
    ShowWindow();
    Form1->FormTrayIcon1->MinimizeToTray();
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->isMinimized(); }));
    Form1->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([] { return !Form1->isMinimized(); }));
    desktop->SetTrayAvailable(true);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(desktop->TrayIconShown());
}

TEST_F(TrayAndRollerTest, RollingUpCutsTheWindowToItsCaptionBarAndKeepsItsSize) {
    ShowWindow();
    TCaptionButton* button = Form1->FormRoller1->CaptionButton;
    const QRect geometry = Form1->geometry();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(Form1->FormRoller1->RollUp());
    // Frame, caption bar and three pixels more.
    EXPECT_EQ(Form1->mask(), QRegion(0, 0, 700, 4 + 22 + 3));
    // Rolling up only masks the window; the geometry stays, so rolling down has no size to
    // restore.
    EXPECT_EQ(Form1->geometry(), geometry);
    EXPECT_EQ(button->Hint(), "Rozwiń");
    // Kept as an image to show later that the button's picture changes together with its hint.
    const QImage rolledGlyph = button->icon().pixmap(14, 12).toImage();

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(Form1->FormRoller1->RollUp());
    EXPECT_TRUE(Form1->mask().isEmpty());
    EXPECT_EQ(Form1->geometry(), geometry);
    EXPECT_EQ(button->Hint(), "Zwiń");
    EXPECT_NE(button->icon().pixmap(14, 12).toImage(), rolledGlyph);
}

TEST_F(TrayAndRollerTest, RolledUpTheFrameOffersNoResizing) {
    ShowWindow();
    const auto cursorOverFrame = [] {
        // One pixel from the left edge lies on the frame, and a height of 12 is within the 29
        // pixels left when rolled up. The same point thus serves both states.
        const QPointF place(1, 12);
        QMouseEvent move(QEvent::MouseMove, place, Form1->mapToGlobal(place), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Form1, &move);
        return Form1->cursor().shape();
    };
    EXPECT_EQ(cursorOverFrame(), Qt::SizeHorCursor);
    Form1->FormRoller1->SetRollUp(true);
    EXPECT_EQ(cursorOverFrame(), Qt::ArrowCursor);
    Form1->FormRoller1->SetRollUp(false);
    EXPECT_EQ(cursorOverFrame(), Qt::SizeHorCursor);
}

TEST_F(TrayAndRollerTest, TicksGoOnWhileRolledUpAndTheRollSurvivesTheTray) {
    ShowWindow();
    Form1->FormRoller1->SetRollUp(true);
    Form1->T->SetEnabled(true);
    Copy("A");
    EXPECT_TRUE(QTest::qWaitFor([this] { return Rows() == RowList({"A"}); })) << Rows().size();
    Form1->T->SetEnabled(false);
    // The window goes to the tray while rolled up; after the click it must return with the
    // 29-pixel mask and its full size beneath.
    Form1->FormTrayIcon1->MinimizeToTray();
    desktop->ClickTrayIcon();
    EXPECT_TRUE(Form1->FormRoller1->RollUp());
    EXPECT_EQ(Form1->mask(), QRegion(0, 0, 700, 29));
    EXPECT_EQ(Form1->size(), QSize(700, 436));
}

} // namespace
