#include "main_window.h"

#include <QApplication>

namespace {

using TabOrderTest = MainWindowTest;

// Tab from the notepad goes round to the list, types nothing, and the whole ring is the
// layout's tab order, Shift+Tab walking it backwards.
TEST_F(TabOrderTest, TabAndShiftTabWalkTheLayoutsOrderWithoutTypingIntoTheNotepad) {
    ShowWindow();
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    const QByteArray notepad = Notepad();
    Form1->Memo1->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Form1->Memo1);
    QTest::keyClick(Form1->Memo1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form1->Lb);
    EXPECT_EQ(Notepad(), notepad);

    const std::vector<QWidget*> ring = {
        Form1->Lb,  Form1->BitBtn4, Form1->BitBtn5, Form1->BitBtn6, Form1->BitBtn7, Form1->lek,
        Form1->nie, Form1->BitBtn1, Form1->nm,      Form1->BitBtn2, Form1->zw,      Form1->Memo1};
    for (size_t i = 1; i <= ring.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), ring[i % ring.size()]) << "Tab " << i;
    }
    for (size_t i = ring.size(); i > 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), ring[i - 1]) << "Shift+Tab to " << i - 1;
    }
    Form1->Memo1->setFocus();
    QTest::keyClick(Form1->Memo1, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Form1->zw);
    EXPECT_EQ(Notepad(), notepad);
}

} // namespace
