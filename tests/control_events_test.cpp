#include "controls/kiv_fancy_button.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/popup_menu.h"
#include "wait_until.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts the paints that reach the button.
class PaintCountingButton : public TKivFancyButton {
public:
    using TKivFancyButton::TKivFancyButton;
    int paints = 0;

protected:
    void Paint() override {
        ++paints;
        TKivFancyButton::Paint();
    }
};

TEST(ControlFontTest, AParentFontFollowsTheParentUntilTheControlsOwnFontChanges) {
    TForm form(bsNone);
    form.Font.SetName("Verdana");
    form.Font.SetHeight(-13);
    form.Font.SetColor(clNavy);
    auto* panel = new TPanel(form.Client());
    auto* button = new TKivFancyButton(&form);
    ASSERT_TRUE(button->ParentFont());
    button->SetParent(panel);
    EXPECT_EQ(button->Font.Name(), "Verdana");
    EXPECT_EQ(button->Font.Height(), -13);
    EXPECT_EQ(button->Font.Color(), clNavy);
    EXPECT_TRUE(button->ParentFont());

    // The window's font changes, and so does the caption's: face, size, colour, style.
    form.Font.SetHeight(-20);
    form.Font.SetColor(clMaroon);
    form.Font.SetStyle(fsBold);
    EXPECT_EQ(button->Font.Height(), -20);
    EXPECT_EQ(button->Font.Color(), clMaroon);
    EXPECT_EQ(button->Font.Style(), fsBold);
    EXPECT_TRUE(button->ParentFont());

    // A font of its own stops the following; ParentFont set again takes the parent's.
    button->Font.SetHeight(-9);
    EXPECT_FALSE(button->ParentFont());
    form.Font.SetHeight(-30);
    EXPECT_EQ(button->Font.Height(), -9);
    button->SetParentFont(true);
    EXPECT_EQ(button->Font.Height(), -30);
}

TEST(ControlFontTest, AFontChangeRepaintsTheShownButton) {
    QWidget parent;
    parent.resize(120, 40);
    auto* button = new PaintCountingButton(&parent);
    button->SetParent(&parent);
    button->SetCaption("&OK");
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    ASSERT_TRUE(WaitUntil([&] { return button->paints > 0; }));
    const std::vector<std::function<void()>> changes = {
        [&] { button->Font.SetName("Courier"); },
        [&] { button->Font.SetSize(14); },
        [&] { button->Font.SetStyle(fsItalic); },
        [&] { button->Font.SetColor(clRed); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        QApplication::processEvents();
        const int before = button->paints;
        changes[i]();
        ASSERT_TRUE(WaitUntil([&] { return button->paints > before; }))
            << std::to_string(i).c_str();
    }
}

class ControlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(300, 100);
        source = new TKivFancyButton(&window);
        source->SetParent(&window);
        source->SetBounds(10, 10, 97, 25);
        target = new TKivFancyButton(&window);
        target->SetParent(&window);
        target->SetBounds(150, 10, 97, 25);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QWidget* Surface(TControl* control) {
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->geometry() ==
                QRect(control->Left(), control->Top(), control->Width(), control->Height()))
                return child;
        return nullptr;
    }

    QWidget window;
    TKivFancyButton* source = nullptr;
    TKivFancyButton* target = nullptr;
};

TEST_F(ControlInputTest, ARightClickOpensThePopupMenuAtThePointer) {
    TPopupMenu menu;
    menu.Add(QStringLiteral("Jeden"));
    source->PopupMenu = &menu;
    QPoint openedAt;
    QString firstItem;
    QTimer::singleShot(0, [&] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            openedAt = popup->pos();
            firstItem = popup->actions().value(0)->text();
            popup->close();
        }
    });
    QTest::mouseClick(Surface(source), Qt::RightButton, {}, QPoint(30, 12));
    EXPECT_EQ(firstItem, "Jeden");
    EXPECT_EQ(openedAt, window.mapToGlobal(QPoint(40, 22)));

    // No menu, or a left click: nothing opens.
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened = true;
            popup->close();
        }
    });
    QTest::mouseClick(Surface(source), Qt::LeftButton, {}, QPoint(30, 12));
    QTest::mouseClick(Surface(target), Qt::RightButton, {}, QPoint(30, 12));
    QApplication::processEvents();
    EXPECT_FALSE(opened);
}

TEST_F(ControlInputTest, TheHintShowsWhileHintsAreOn) {
    source->SetHint(QStringLiteral("Podpowiedź"));
    // The parent's hints are on, and ParentShowHint follows them.
    EXPECT_TRUE(source->ParentShowHint());
    EXPECT_EQ(Surface(source)->toolTip(), "Podpowiedź");
    source->SetShowHint(false);
    EXPECT_FALSE(source->ParentShowHint());
    EXPECT_EQ(Surface(source)->toolTip(), "");
    source->SetShowHint(true);
    EXPECT_EQ(Surface(source)->toolTip(), "Podpowiedź");
    source->SetHint(QStringLiteral("Inna"));
    EXPECT_EQ(Surface(source)->toolTip(), "Inna");
}

TEST_F(ControlInputTest, MovesReachOnMouseMoveWithTheButtonsHeld) {
    std::vector<std::array<int, 3>> moves;
    source->OnMouseMove = [&](TControl* sender, TShiftState shift, int x, int y) {
        EXPECT_EQ(sender, source);
        moves.push_back({shift, x, y});
    };
    QTest::mouseMove(Surface(source), QPoint(5, 6));
    QTest::mousePress(Surface(source), Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseMove(Surface(source), QPoint(20, 8));
    QTest::mouseRelease(Surface(source), Qt::LeftButton, {}, QPoint(20, 8));
    ASSERT_GE(moves.size(), 2u);
    EXPECT_EQ(moves.front(), (std::array<int, 3>{0, 5, 6}));
    EXPECT_EQ(moves.back(), (std::array<int, 3>{ssLeft, 20, 8}));
}

TEST_F(ControlInputTest, AnAutomaticDragDropsOnAControlThatAcceptsIt) {
    source->DragMode = dmAutomatic;
    int clicks = 0;
    source->OnClick = [&](TControl*) { ++clicks; };
    std::vector<TDragState> states;
    bool accept = true;
    target->OnDragOver = [&](TControl* sender, TControl* from, int, int, TDragState state,
                             bool& accepted) {
        EXPECT_EQ(sender, target);
        EXPECT_EQ(from, source);
        states.push_back(state);
        accepted = accept;
    };
    std::vector<std::array<int, 2>> drops;
    target->OnDragDrop = [&](TControl*, TControl* from, int x, int y) {
        EXPECT_EQ(from, source);
        drops.push_back({x, y});
    };
    std::vector<TControl*> ends;
    source->OnEndDrag = [&](TControl*, TControl* on, int, int) { ends.push_back(on); };

    // Pressed on the source, moved onto the target twice, released there.
    const auto dragTo = [&](QPoint onTarget) {
        QWidget* from = Surface(source);
        QTest::mousePress(from, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_TRUE(source->Dragging());
        const QPoint there = from->mapFromGlobal(Surface(target)->mapToGlobal(onTarget));
        QCursor::setPos(from->mapToGlobal(there - QPoint(1, 0)));
        QTest::mouseMove(from, there - QPoint(1, 0));
        QCursor::setPos(from->mapToGlobal(there));
        QTest::mouseMove(from, there);
        QTest::mouseRelease(from, Qt::LeftButton, {}, there);
        EXPECT_FALSE(source->Dragging());
    };
    dragTo(QPoint(7, 9));
    EXPECT_EQ(states, (std::vector<TDragState>{dsDragEnter, dsDragMove}));
    EXPECT_EQ(drops, (std::vector<std::array<int, 2>>{{7, 9}}));
    EXPECT_EQ(ends, std::vector<TControl*>{target});
    EXPECT_EQ(clicks, 0);

    // A target that refuses: no drop, and the end names no target.
    accept = false;
    dragTo(QPoint(7, 9));
    EXPECT_EQ(drops.size(), 1u);
    EXPECT_EQ(ends, (std::vector<TControl*>{target, nullptr}));

    // Without automatic dragging the press is a click again.
    source->DragMode = dmManual;
    QTest::mouseClick(Surface(source), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ends.size(), 2u);
}

} // namespace
