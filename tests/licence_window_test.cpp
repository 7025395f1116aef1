#include "secondary_windows.h"

#include "platform/toolkit/caption_bar.h"
#include "windows/licence_values.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>

namespace {

class LicenceWindowTest : public SecondaryWindowsTest {
protected:
    // A failed assertion here leaves this helper, not the calling test, which then carries on.
    void ShowLicence() {
        ASSERT_TRUE(application->Dispatch(Form1->Licencja1->OnClick));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Lice2));
    }
};

TEST_F(LicenceWindowTest, TheMenuItemShowsItCentredOnTheDesktop) {
    EXPECT_TRUE(Lice2->isHidden());
    ShowLicence();
    EXPECT_EQ(Lice2->Caption(), "Licencja programu");
    EXPECT_EQ(Lice2->ClientWidth(), 328);
    EXPECT_EQ(Lice2->ClientHeight(), 262);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(Lice2->pos(), QPoint(screen.x() + (screen.width() - Lice2->width()) / 2,
                                   screen.y() + (screen.height() - Lice2->height()) / 2));
    EXPECT_TRUE(desktop->StaysOnTop(Lice2));
    // Only the close button is on the caption bar.
    int shownButtons = 0;
    for (const QToolButton* button : Lice2->CaptionBar()->findChildren<QToolButton*>())
        shownButtons += button->isVisibleTo(Lice2) ? 1 : 0;
    EXPECT_EQ(shownButtons, 1);
    EXPECT_EQ(Lice2->Label3->Font.Style(), fsUnderline);
    EXPECT_EQ(Lice2->Label4->Font.Color(), clBlue);
    EXPECT_EQ(Lice2->Label1->geometry().right() + 1, 101);
    EXPECT_EQ(Lice2->Label2->geometry().right() + 1, 101);
    EXPECT_EQ(Lice2->Label4->text(), HomePage);
}

TEST_F(LicenceWindowTest, TheMemoHoldsTheTermsInFifteenLines) {
    const TStrings& lines = Lice2->Memo1->Lines();
    ASSERT_EQ(lines.GetCount(), 15);
    EXPECT_TRUE(lines.Get(0).startsWith("LICENCJA"));
    EXPECT_TRUE(Lice2->Memo1->Text().contains("\r\n1. "));
    EXPECT_TRUE(Lice2->Memo1->Text().contains("\r\n2. "));
    EXPECT_FALSE(Lice2->Memo1->ReadOnly());
}

TEST_F(LicenceWindowTest, TheLinksOpenTheBuildsAddresses) {
    ShowLicence();
    ClickAt(Lice2->Client(), Lice2->Label3->geometry().center(), Qt::LeftButton);
    ClickAt(Lice2->Client(), Lice2->Label4->geometry().center(), Qt::LeftButton);
    ASSERT_EQ(desktop->ShellExecutes.size(), 2u);
    const RecordedShellExecute& mail = desktop->ShellExecutes[0];
    EXPECT_EQ(mail.parent, static_cast<HWND>(Lice2->winId()));
    EXPECT_EQ(mail.operation, "open");
    EXPECT_EQ(mail.file, QByteArray("mailto:") + AuthorMail + "?subject=");
    EXPECT_EQ(mail.showCommand, SW_SHOWMAXIMIZED);
    EXPECT_EQ(desktop->ShellExecutes[1].file, HomePage);
    EXPECT_TRUE(desktop->MessageBoxes.empty());
    EXPECT_TRUE(Lice2->isVisible());
    // Only a click opens a link: a right press does nothing.
    ClickAt(Lice2->Client(), Lice2->Label4->geometry().center(), Qt::RightButton);
    EXPECT_EQ(desktop->ShellExecutes.size(), 2u);
}

TEST_F(LicenceWindowTest, TheLinksTakeNoFocusAndKeepTheArrow) {
    ShowLicence();
    // QApplication::focusWidget() is null while no window of the program is active, so activation
    // has to finish before the focus is compared.
    Lice2->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Lice2));
    EXPECT_EQ(QApplication::focusWidget(), Lice2->Memo1);
    ClickAt(Lice2->Client(), Lice2->Label4->geometry().center(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), Lice2->Memo1);
    for (const TLabel* link : {Lice2->Label3, Lice2->Label4}) {
        EXPECT_EQ(link->focusPolicy(), Qt::NoFocus);
        // WA_SetCursor is set once a widget is given a cursor of its own; without it the label
        // shows its parent's.
        EXPECT_FALSE(link->testAttribute(Qt::WA_SetCursor));
    }
}

TEST_F(LicenceWindowTest, ClosingHidesAndTheNextShowingKeepsPlaceAndText) {
    ShowLicence();
    Lice2->Memo1->SetText("the user's note\r\n");
    Lice2->move(20, 30);
    // The window is still open here: using the menu item again must not centre it a second time.
    ShowLicence();
    EXPECT_EQ(Lice2->pos(), QPoint(20, 30));
    EXPECT_TRUE(Lice2->close());
    EXPECT_TRUE(Lice2->isHidden());
    EXPECT_TRUE(Form1->isVisible());
    ShowLicence();
    EXPECT_EQ(Lice2->pos(), QPoint(20, 30));
    EXPECT_EQ(Lice2->Memo1->Text(), "the user's note\r\n");
}

} // namespace
