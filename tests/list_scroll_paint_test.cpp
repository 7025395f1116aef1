#include "main_window.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <functional>
#include <set>

namespace {

class ListScrollPaintTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ShowWindow();
        list = Form1->Lb;
    }

    void Focus(bool focused) {
        if (focused) {
            Form1->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
            list->setFocus();
        } else {
            Form1->Memo1->setFocus();
        }
        QApplication::processEvents();
    }
    // The list and its bar as the backing store holds them, after the queued paints.
    QImage Shown() const {
        QApplication::processEvents();
        const QPoint at = list->mapTo(Form1, QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(Form1->winId(), at.x(), at.y(), list->width(), list->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // The same, drawn whole into an image of its own.
    QImage DrawnAnew() const {
        return list->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    void Capture() {
        Copy("copied text number " + QByteArray::number(++copies));
        Tick();
    }
    void CaptureUntilScrolled(int beyond) {
        while (list->TopIndex() == 0)
            Capture();
        for (int i = 0; i < beyond; ++i)
            Capture();
    }
    void Wheel(int notches) {
        const QPointF at(10, 10);
        QWheelEvent event(at, list->viewport()->mapToGlobal(at), {}, {0, 120 * notches},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &event);
    }
    void BarStep(QAbstractSlider::SliderAction action) {
        list->verticalScrollBar()->triggerAction(action);
    }
    int Last() const { return list->Items().GetCount() - 1; }
    QStyleOptionSlider BarOption() const {
        QApplication::processEvents(); // the bar's queued layout
        QScrollBar* bar = list->verticalScrollBar();
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        return option;
    }
    QRect Slider() const {
        const QStyleOptionSlider option = BarOption();
        QScrollBar* bar = list->verticalScrollBar();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                            QStyle::SC_ScrollBarSlider, bar);
    }
    // Captures until the slider is at its shortest: at the bottom, it then stays where it is.
    void CaptureUntilTheSliderStays() {
        const QStyleOptionSlider option = BarOption();
        QScrollBar* bar = list->verticalScrollBar();
        const int shortest = bar->style()->pixelMetric(QStyle::PM_ScrollBarSliderMin, &option, bar);
        while (Slider().height() > shortest && Last() < 1000)
            Capture();
        ASSERT_EQ(Slider().height(), shortest);
    }

    TListBox* list = nullptr;
    int copies = 0;
};

// Whatever scrolls the list, by a row, by a few or by more than its view, what it shows after
// the queued paints is what a whole new drawing of the same state shows: rows of one height
// and of several, lower and higher than their text, focused or not, with the last row cut off
// by the list's bottom or a gap under it.
TEST_F(ListScrollPaintTest, EveryScrollShowsWhatAWholeRepaintShows) {
    struct Case {
        const char* name;
        std::vector<int> spacings;
        bool focused;
        int listHeight;
    };
    const std::vector<Case> cases = {
        {"layout's rows, focused", {4}, true, 160},
        {"layout's rows, not focused", {4}, false, 160},
        {"rows as high as their text", {0}, true, 171},
        {"rows lower than their text", {-6}, true, 160},
        {"rows far lower than their text", {-9}, false, 150},
        {"higher rows", {12}, true, 200},
        {"rows of several heights", {4, -3, 9}, true, 165},
    };
    struct Step {
        const char* name;
        std::function<void()> act;
    };
    bool focused = false;
    const std::vector<Step> steps = {
        {"captures until the list scrolls", [&] { CaptureUntilScrolled(0); }},
        {"a capture on a scrolled list", [&] { Capture(); }},
        {"another", [&] { Capture(); }},
        {"up", [&] { QTest::keyClick(list, Qt::Key_Up); }},
        {"up past the top",
         [&] {
             const int top = list->TopIndex();
             while (list->TopIndex() == top)
                 QTest::keyClick(list, Qt::Key_Up);
         }},
        {"up again", [&] { QTest::keyClick(list, Qt::Key_Up); }},
        {"down", [&] { QTest::keyClick(list, Qt::Key_Down); }},
        {"down to the bottom",
         [&] {
             while (list->ItemIndex() < Last())
                 QTest::keyClick(list, Qt::Key_Down);
         }},
        {"a wheel notch up", [&] { Wheel(1); }},
        {"a wheel notch down", [&] { Wheel(-1); }},
        {"the bar's step up", [&] { BarStep(QAbstractSlider::SliderSingleStepSub); }},
        {"the bar's step down", [&] { BarStep(QAbstractSlider::SliderSingleStepAdd); }},
        {"the bar's page up", [&] { BarStep(QAbstractSlider::SliderPageStepSub); }},
        {"a selection from code one row above the view",
         [&] { list->SetItemIndex(list->TopIndex() - 1); }},
        {"a capture while scrolled back", [&] { Capture(); }},
        {"more captures than the view holds", [&] { CaptureUntilScrolled(12); }},
        {"a selection from code at the first row", [&] { list->SetItemIndex(0); }},
        {"a selection from code at the last row", [&] { list->SetItemIndex(Last()); }},
        {"page up", [&] { QTest::keyClick(list, Qt::Key_PageUp); }},
        {"page down", [&] { QTest::keyClick(list, Qt::Key_PageDown); }},
        {"home", [&] { QTest::keyClick(list, Qt::Key_Home); }},
        {"end", [&] { QTest::keyClick(list, Qt::Key_End); }},
        {"captures until the slider stays", [&] { CaptureUntilTheSliderStays(); }},
        {"a capture on a long list", [&] { Capture(); }},
        {"up on a long list", [&] { QTest::keyClick(list, Qt::Key_Up); }},
        {"a capture after it", [&] { Capture(); }},
        {"captures while the window is hidden",
         [&] {
             Form1->hide();
             Capture();
             Capture();
             Form1->show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
             Focus(focused);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form1->KasujClick();
        list->resize(list->width(), c.listHeight);
        Form1->Client()->Realign();
        focused = c.focused;
        Focus(focused);
        // Each row is measured when it is added, with the spacing of the moment.
        size_t spacing = 0;
        list->OnMeasureItem = [&](TListBox* control, int index, int& height) {
            Form1->ItemSpacing = c.spacings[spacing++ % c.spacings.size()];
            Form1->LbMeasureItem(control, index, height);
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            step.act();
            const QImage shown = Shown();
            EXPECT_EQ(shown, DrawnAnew());
        }
        ASSERT_GT(list->TopIndex(), 0);
    }
}

// A capture or a step of the arrow keys that scrolls the list by a row draws only the rows
// that changed: the one that lost the selection and the newly selected one.
TEST_F(ListScrollPaintTest, AScrollByOneRowDrawsOnlyTheRowsThatChanged) {
    Focus(true);
    CaptureUntilScrolled(1);
    std::set<int> drawn;
    const auto draw = list->OnDrawItem;
    list->OnDrawItem = [&](TListBox* control, int index, const TRect& rect, TOwnerDrawState state) {
        drawn.insert(index);
        draw(control, index, rect, state);
    };
    const auto drawnBy = [&](const std::function<void()>& act) {
        Shown();
        drawn.clear();
        const int top = list->TopIndex();
        act();
        Shown();
        EXPECT_EQ(std::abs(list->TopIndex() - top), 1);
        return drawn;
    };
    const std::set<int> byCapture = drawnBy([&] { Capture(); });
    EXPECT_EQ(byCapture, (std::set<int>{Last() - 1, Last()}));
    list->SetItemIndex(list->TopIndex());
    const int top = list->TopIndex();
    EXPECT_EQ(drawnBy([&] { QTest::keyClick(list, Qt::Key_Up); }), (std::set<int>{top - 1, top}));
}

// Once the slider stays at its shortest and at the bottom, a capture draws the rows that changed
// and leaves the bar as it was drawn; a move of the slider draws the bar again.
TEST_F(ListScrollPaintTest, ACaptureThatLeavesTheSliderWhereItWasDrawsNothingOfTheBar) {
    Focus(true);
    CaptureUntilScrolled(1);
    CaptureUntilTheSliderStays();
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } bar;
    list->verticalScrollBar()->installEventFilter(&bar);
    const auto paintsBy = [&](const std::function<void()>& act) {
        Shown();
        bar.paints = 0;
        act();
        Shown();
        return bar.paints;
    };
    const QRect slider = Slider();
    EXPECT_EQ(paintsBy([&] { Capture(); }), 0);
    EXPECT_EQ(paintsBy([&] { Capture(); }), 0);
    EXPECT_EQ(Slider(), slider);
    EXPECT_GT(paintsBy([&] { QTest::keyClick(list, Qt::Key_Home); }), 0);
    EXPECT_NE(Slider(), slider);
    // The tick after a selection by the keyboard takes no row; the next one does.
    EXPECT_GT(paintsBy([&] {
                  Capture();
                  Capture();
              }),
              0);
    EXPECT_EQ(Slider(), slider);
    list->verticalScrollBar()->removeEventFilter(&bar);
}

} // namespace
