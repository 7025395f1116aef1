/*
 * Drives TGraphicControl inside a real parent window. Rendering the window shows where the control
 * paints, and mouse events sent to the window's handle show what the control takes and what falls
 * through to the window. Probe logs its calls in events and paints, while Window counts the
 * presses left to it. Mouse tests must call Show first, and their points are window coordinates:
 * the probe covers x 20 to 59 and y 10 to 39.
 */
#include "controls/kiv_fancy_button.h"
#include "platform/graphics/gdi_painting.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// A control that paints one dot and writes down what reaches it.
class Probe : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    std::vector<std::string> events;
    int paints = 0;

protected:
    // The right and bottom edges of Rect are exclusive, so (2, 2, 3, 3) fills the single pixel (2,
    // 2) of the control, which is (22, 12) in the window.
    void Paint() override {
        ++paints;
        Canvas.Brush.SetColor(clRed);
        Canvas.FillRect(Rect(2, 2, 3, 3));
    }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
        // The tests see button 0 for left, 1 for right and 2 for middle. The suffix appears only
        // when the shift state carries ssDouble.
        events.push_back("down " + std::to_string(button) + (shift & ssDouble ? " double" : ""));
        TGraphicControl::MouseDown(button, shift, x, y);
    }
    // The entry is written before the base method runs. As the tests expect "click" ahead of "up
    // 0", Click must come before this call and not from the base MouseUp.
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override {
        events.push_back("up " + std::to_string(button));
        TGraphicControl::MouseUp(button, shift, x, y);
    }
    void Click() override {
        events.push_back("click");
        TGraphicControl::Click();
    }
};

// A window that writes down the presses that reach its own surface.
class Window : public QWidget {
public:
    int presses = 0;

protected:
    // Stays uncounted while a control takes the press, so presses tells who got it.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

class GraphicControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(200, 100);
        // Without the automatic fill the window would not paint the green that marks pixels the
        // probe left alone.
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::green);
        window.setPalette(palette);
        probe = new Probe(&window);
        probe->SetParent(&window);
        probe->SetBounds(20, 10, 40, 30);
    }
    void Show() {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Qt returns null here until the window has been created, hence Show before any mouse event.
    QWindow* Handle() { return window.windowHandle(); }

    Window window;
    Probe* probe = nullptr;
};

TEST_F(GraphicControlTest, PaintsOnItsParentWithoutBackground) {
    QImage image(window.size(), QImage::Format_RGB32);
    window.render(&image);
    EXPECT_EQ(image.pixel(22, 12), qRgb(255, 0, 0));
    // This is pixel (1, 1) of the control, next to the dot: green here means the control fills no
    // background of its own.
    EXPECT_EQ(image.pixel(21, 11), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(40, 25), qRgb(0, 255, 0));
    EXPECT_EQ(probe->paints, 1);

    // The paint message draws only with a device context.
    EXPECT_EQ(probe->Perform(WM_PAINT, 0, 0), 0);
    EXPECT_EQ(probe->paints, 1);
    // The second paint goes to an image of its own. The dot lands at (2, 2), not (22, 12), because
    // the message adds no offset for the control's place in its parent.
    QImage other(10, 10, QImage::Format_RGB32);
    other.fill(Qt::white);
    QPainter painter(&other);
    const HDC dc = CreatePainterDC(&painter);
    probe->Perform(WM_PAINT, dc, 0);
    // The device context stands on the painter, so it is released before the painter ends.
    ReleasePainterDC(dc);
    painter.end();
    EXPECT_EQ(probe->paints, 2);
    EXPECT_EQ(other.pixel(2, 2), qRgb(255, 0, 0));

    probe->SetVisible(false);
    // The same image is reused: the green fill must cover the red dot of the first rendering.
    window.render(&image);
    EXPECT_EQ(image.pixel(22, 12), qRgb(0, 255, 0));
}

TEST_F(GraphicControlTest, TheLeftButtonCapturesAndClicksOnlyOnAReleaseInside) {
    Show();
    QTest::mousePress(Handle(), Qt::LeftButton, {}, QPoint(30, 20));
    QTest::mouseRelease(Handle(), Qt::LeftButton, {}, QPoint(50, 30));
    QTest::mousePress(Handle(), Qt::LeftButton, {}, QPoint(30, 20));
    // The release at (150, 80) lies outside the control. Capture still brings it "up 0", but no
    // click.
    QTest::mouseRelease(Handle(), Qt::LeftButton, {}, QPoint(150, 80));
    EXPECT_EQ(probe->events,
              (std::vector<std::string>{"down 0", "click", "up 0", "down 0", "up 0"}));
    EXPECT_EQ(window.presses, 0);
}

TEST_F(GraphicControlTest, OtherButtonsNeitherCaptureNorClick) {
    Show();
    QTest::mousePress(Handle(), Qt::MiddleButton, {}, QPoint(30, 20));
    QTest::mouseRelease(Handle(), Qt::MiddleButton, {}, QPoint(35, 25));
    QTest::mousePress(Handle(), Qt::RightButton, {}, QPoint(30, 20));
    // Without capture a release goes to whatever lies under the pointer. The middle one at (35,
    // 25) reaches the probe, this one does not.
    QTest::mouseRelease(Handle(), Qt::RightButton, {}, QPoint(150, 80));
    EXPECT_EQ(probe->events, (std::vector<std::string>{"down 2", "up 2", "down 1"}));
}

TEST_F(GraphicControlTest, ADoubleClickIsTwoPressesWithoutDoubleClicksInTheStyle) {
    Show();
    // Without csDoubleClicks the second press arrives as a plain "down 0" and clicks again.
    probe->SetControlStyle(csCaptureMouse | csClickEvents);
    QTest::mouseDClick(Handle(), Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_EQ(probe->events,
              (std::vector<std::string>{"down 0", "click", "up 0", "down 0", "click", "up 0"}));
    probe->events.clear();
    probe->SetControlStyle(csCaptureMouse | csClickEvents | csDoubleClicks);
    QTest::mouseDClick(Handle(), Qt::LeftButton, {}, QPoint(30, 20));
    // Entries 0 to 2 are the first press, click and release, so index 3 is the second press.
    EXPECT_EQ(probe->events.at(3), "down 0 double");
}

TEST_F(GraphicControlTest, ADisabledOrHiddenControlLetsThePressThroughToItsParent) {
    Show();
    probe->SetEnabled(false);
    QTest::mouseClick(Handle(), Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_TRUE(probe->events.empty());
    EXPECT_EQ(window.presses, 1);
    // Enabled again first, so that hiding alone explains the second press on the window.
    probe->SetEnabled(true);
    probe->SetVisible(false);
    QTest::mouseClick(Handle(), Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_TRUE(probe->events.empty());
    EXPECT_EQ(window.presses, 2);
}

TEST_F(GraphicControlTest, AFancyButtonPressedOutsideItsOutlineClicksOnARealReleaseInside) {
    auto* button = new TKivFancyButton(&window);
    button->SetParent(&window);
    button->SetBounds(100, 10, 97, 25);
    int clicks = 0;
    button->OnClick = [&](TControl*) { ++clicks; };
    Show();
    // This is the button's own corner (0, 0). It does not look pressed there, yet the press is
    // captured and the release inside clicks.
    QTest::mousePress(Handle(), Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_FALSE(button->PressedLook());
    QTest::mouseRelease(Handle(), Qt::LeftButton, {}, QPoint(140, 20));
    EXPECT_EQ(clicks, 1);
    QTest::mouseDClick(Handle(), Qt::LeftButton, {}, QPoint(140, 20));
    // A double click counts as two clicks: 1 + 2 = 3.
    EXPECT_EQ(clicks, 3);
}

} // namespace
