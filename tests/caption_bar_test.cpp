#include "secondary_windows.h"

#include "platform/toolkit/caption_bar.h"
#include "wait_until.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>

#include <functional>
#include <string>

namespace {

using CaptionBarTest = SecondaryWindowsTest;

// The window menu's items as "caption:on" or "caption:off", read while it is open; then the
// step given runs on the open menu (Escape unless told).
std::vector<std::string> WindowMenu(
    TForm* form, const std::function<void(QMenu*)>& step = [](QMenu* menu) {
        QTest::keyClick(menu, Qt::Key_Escape);
    }) {
    std::vector<std::string> items;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                items.push_back(action->text().toStdString() +
                                (action->isEnabled() ? ":on" : ":off"));
        step(menu);
    });
    TCaptionBar* bar = form->CaptionBar();
    bar->ShowWindowMenu(bar->mapToGlobal(QPoint(40, 10)));
    return items;
}

void DoubleClick(QWidget* widget, const QPoint& at) {
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
}

TEST_F(CaptionBarTest, TheWindowMenuEnablesWhatTheWindowsStateAllows) {
    using Items = std::vector<std::string>;
    EXPECT_EQ(WindowMenu(Form1),
              (Items{"Przywróć:off", "Przenieś:on", "Rozmiar:on", "Minimalizuj:on",
                     "Maksymalizuj:on", "Zamknij\tAlt+F4:on"}));
    Form1->showMaximized();
    ASSERT_TRUE(WaitUntil([&] { return Form1->isMaximized(); }));
    EXPECT_EQ(WindowMenu(Form1),
              (Items{"Przywróć:on", "Przenieś:off", "Rozmiar:off", "Minimalizuj:on",
                     "Maksymalizuj:off", "Zamknij\tAlt+F4:on"}));
    Form1->Licencja1Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Lice2));
    EXPECT_EQ(WindowMenu(Lice2),
              (Items{"Przywróć:off", "Przenieś:on", "Rozmiar:off", "Minimalizuj:off",
                     "Maksymalizuj:off", "Zamknij\tAlt+F4:on"}));
}

TEST_F(CaptionBarTest, TheMenusItemsDoWhatTheCaptionButtonsDo) {
    const auto choose = [](const QString& caption) {
        return [caption](QMenu* menu) {
            for (QAction* action : menu->actions())
                if (action->text() == caption)
                    menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        };
    };
    WindowMenu(Form1, choose(QStringLiteral("Maksymalizuj")));
    ASSERT_TRUE(WaitUntil([&] { return Form1->isMaximized(); }));
    WindowMenu(Form1, choose(QStringLiteral("Przywróć")));
    ASSERT_TRUE(WaitUntil([&] { return !Form1->isMaximized(); }));
    Form1->Licencja1Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Lice2));
    WindowMenu(Lice2, choose(QStringLiteral("Zamknij\tAlt+F4")));
    ASSERT_TRUE(WaitUntil([&] { return Lice2->isHidden(); }));
    EXPECT_TRUE(Form1->isVisible());

    // The main window's close handler runs, as for its close button: the settings are written.
    const QString settings = programDir.filePath(QStringLiteral("Ustawienia.ini"));
    ASSERT_FALSE(QFile::exists(settings));
    WindowMenu(Form1, choose(QStringLiteral("Zamknij\tAlt+F4")));
    ASSERT_TRUE(WaitUntil([&] { return Form1->isHidden(); }));
    EXPECT_TRUE(QFile::exists(settings));
}

// A double click on the caption is the maximise button: the can-resize handler re-centres
// the strip for the width before each change. On the icon it does nothing of the kind.
TEST_F(CaptionBarTest, ADoubleClickOnTheCaptionMaximisesAndRestores) {
    TCaptionBar* bar = Form1->CaptionBar();
    const QRect normal = Form1->geometry();
    DoubleClick(bar, QPoint(300, 10));
    ASSERT_TRUE(WaitUntil([&] { return Form1->isMaximized(); }));
    ASSERT_TRUE(WaitUntil([&] { return Form1->width() > normal.width(); }));
    EXPECT_EQ(Form1->P->Left(), 1);
    DoubleClick(bar, QPoint(300, 10));
    ASSERT_TRUE(WaitUntil([&] { return !Form1->isMaximized(); }));
    ASSERT_TRUE(WaitUntil([&] { return Form1->geometry() == normal; }));
    EXPECT_GT(Form1->P->Left(), 1);

    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            opened = true;
            menu->close();
        }
    });
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(opened);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(10, 10));
    DoubleClick(Lice2->CaptionBar(), QPoint(100, 10));
    EXPECT_FALSE(Lice2->isMaximized());
}

// Shrunk as far as it goes, by the program or the user, the window keeps its icon, every
// caption button side by side and the start of its caption in view.
TEST_F(CaptionBarTest, TheMinimumSizeKeepsTheIconTheButtonsAndSomeCaption) {
    const QSize minimum = Form1->MinTrackSize();
    EXPECT_EQ(Form1->minimumSize(), minimum);
    EXPECT_EQ(minimum.height(), TCaptionBar::BarHeight + 2 * TForm::FrameWidth);
    Form1->SetBounds(Form1->Left(), Form1->Top(), 60, 40);
    ASSERT_TRUE(WaitUntil([&] { return Form1->size() == QSize(minimum.width(), 40); }));
    Form1->SetBounds(Form1->Left(), Form1->Top(), 1, 1);
    ASSERT_TRUE(WaitUntil([&] { return Form1->size() == minimum; }));

    TCaptionBar* bar = Form1->CaptionBar();
    QApplication::sendPostedEvents();
    std::vector<QRect> taken;
    for (const QWidget* child : bar->findChildren<QWidget*>()) {
        if (!child->isVisible())
            continue;
        const QRect place = child->geometry();
        EXPECT_TRUE(bar->rect().contains(place)) << child->metaObject()->className();
        for (const QRect& other : taken)
            EXPECT_FALSE(place.intersects(other)) << child->metaObject()->className();
        taken.push_back(place);
    }
    EXPECT_EQ(bar->findChildren<QToolButton*>().size(), 6);
    const QLabel* caption = nullptr;
    for (const QLabel* label : bar->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            caption = label;
    ASSERT_TRUE(caption);
    EXPECT_TRUE(caption->text().startsWith(QStringLiteral("No"))) << caption->text().toStdString();
    EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(QStringLiteral("Nor")));

    // A window of fixed size has its minimum too, below its size.
    EXPECT_EQ(Lice2->minimumSize(), Lice2->MinTrackSize());
    EXPECT_LT(Lice2->MinTrackSize().width(), Lice2->width());
}

// A window without an icon of its own shows the application's in its caption bar.
TEST_F(CaptionBarTest, TheLicenceWindowShowsTheApplicationsIcon) {
    QPixmap red(16, 16);
    red.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(red));
    Form1->Licencja1Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Lice2));
    const QImage bar = Lice2->CaptionBar()->grab().toImage();
    EXPECT_EQ(bar.pixelColor(10, 10), QColor(Qt::red));
    QApplication::setWindowIcon(QIcon());
}

} // namespace
