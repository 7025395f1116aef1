#include "fancy_button_host.h"

#include "platform/toolkit/dialog_char.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Counts the repaint requests the button makes.
class CountingButton : public TKivFancyButton {
public:
    using TKivFancyButton::TKivFancyButton;
    // Counts a request and passes it on, so the button behaves as usual. Requests made while the
    // base class is being constructed are not counted, as this override is not yet in force then.
    void Invalidate() override {
        ++repaints;
        TKivFancyButton::Invalidate();
    }
    int repaints = 0;
};

TEST(FancyButtonTest, ANewButtonHasItsConstructionValues) {
    TKivFancyButton button(nullptr);
    EXPECT_EQ(button.Width(), 97);
    EXPECT_EQ(button.Height(), 25);
    EXPECT_EQ(button.FrameWidth(), 6);
    EXPECT_EQ(button.CornerRadius(), 10);
    EXPECT_EQ(button.GlyphsNum(), 1);
    EXPECT_EQ(button.GlyphSpace(), 0);
    EXPECT_EQ(button.Shape(), shRectangle);
    EXPECT_EQ(button.TextStyle(), txRaised);
    EXPECT_EQ(button.GlyphLayout(), lyLeft);
    EXPECT_EQ(button.ButtonColor(), clBtnFace);
    EXPECT_EQ(button.FrameColor(), clGray);
    EXPECT_EQ(button.TransparentColor(), clBlack);
    EXPECT_TRUE(button.Glyph()->Empty());
    EXPECT_TRUE(button.Enabled());
    EXPECT_TRUE(button.Visible());
    EXPECT_TRUE(button.Caption().isEmpty());
    EXPECT_FALSE(button.PressedLook());
    EXPECT_EQ(button.ImageWidth(), 0);
    // The whole set is compared, so an added flag fails the test as well as a missing one.
    EXPECT_EQ(button.ControlStyle(), TControlStyle(csCaptureMouse | csClickEvents | csSetCaption));
}

TEST(FancyButtonTest, FrameWidthAndCornerRadiusAreClampedAgainstTheSizeAtTheirWrite) {
    struct Case {
        int width, height, value, frameWidth, cornerRadius;
    };
    // The frame width is raised to at least 4 and then cut to half the shorter side; the radius is
    // raised to at least 3 and cut to the full shorter side. At 97 x 25 a value of 100 gives 12
    // and 25. The upper limit is applied last and wins: at 10 x 6 a zero becomes 4, then 3. With a
    // width of -8 it even makes both negative, -4 and -8.
    for (const Case c : {Case{97, 25, 2, 4, 3}, Case{97, 25, 20, 12, 20}, Case{97, 25, 9, 9, 9},
                         Case{97, 25, 0, 4, 3}, Case{97, 25, 100, 12, 25}, Case{10, 6, 0, 3, 3},
                         Case{10, 6, 5, 3, 5}, Case{10, 6, 100, 3, 6}, Case{2, 2, 0, 1, 2},
                         Case{1, 1, 0, 0, 1}, Case{0, 5, 7, 0, 0}, Case{-8, 25, 7, -4, -8},
                         Case{97, 25, INT_MIN, 4, 3}, Case{97, 25, INT_MAX, 12, 25}}) {
        TKivFancyButton button(nullptr);
        // The size must be set before the two writers, since they clamp against the size of that
        // moment.
        button.SetBounds(0, 0, c.width, c.height);
        button.SetFrameWidth(c.value);
        button.SetCornerRadius(c.value);
        EXPECT_EQ(button.FrameWidth(), c.frameWidth)
            << c.width << "x" << c.height << " " << c.value;
        EXPECT_EQ(button.CornerRadius(), c.cornerRadius)
            << c.width << "x" << c.height << " " << c.value;
    }
    // A later size change does not clamp again.
    TKivFancyButton button(nullptr);
    // 12 is the limit at the default 97 x 25. At 10 x 6 the writer would allow 3, yet the stored
    // 12 remains.
    button.SetFrameWidth(12);
    button.SetBounds(0, 0, 10, 6);
    EXPECT_EQ(button.FrameWidth(), 12);
}

TEST(FancyButtonTest, GlyphsNumStaysInOneToThreeAndGlyphSpaceIsNeverNegative) {
    TKivFancyButton button(nullptr);
    for (const auto& [value, stored] :
         {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {255, 3}}) {
        // The parameter is an unsigned byte, so 255 is the largest value a caller can pass.
        button.SetGlyphsNum(static_cast<std::uint8_t>(value));
        EXPECT_EQ(button.GlyphsNum(), stored) << value;
    }
    for (const auto& [value, stored] : {std::pair{-5, 0}, {0, 0}, {7, 7}, {INT_MIN, 0}}) {
        button.SetGlyphSpace(value);
        EXPECT_EQ(button.GlyphSpace(), stored) << value;
    }
}

TEST(FancyButtonTest, PlainWritersRepaintOnlyOnAChangeAndClampingWritersAlways) {
    CountingButton button(nullptr);
    // The counter starts from zero for each write, but the button keeps its state from line to
    // line. The pairs below therefore write the current value first and a new one second; changing
    // their order changes the counts.
    const auto repaintsOf = [&](const std::function<void()>& write) {
        button.repaints = 0;
        write();
        return button.repaints;
    };
    EXPECT_EQ(repaintsOf([&] { button.SetButtonColor(clBtnFace); }), 0);
    EXPECT_EQ(repaintsOf([&] { button.SetButtonColor(clRed); }), 1);
    EXPECT_EQ(repaintsOf([&] { button.SetFrameColor(clGray); }), 0);
    EXPECT_EQ(repaintsOf([&] { button.SetFrameColor(clRed); }), 1);
    EXPECT_EQ(repaintsOf([&] { button.SetTransparentColor(clBlack); }), 0);
    EXPECT_EQ(repaintsOf([&] { button.SetTransparentColor(clRed); }), 1);
    EXPECT_EQ(repaintsOf([&] { button.SetGlyphLayout(lyLeft); }), 0);
    EXPECT_EQ(repaintsOf([&] { button.SetGlyphLayout(lyTop); }), 1);
    EXPECT_EQ(repaintsOf([&] { button.SetShape(shRectangle); }), 0);
    EXPECT_EQ(repaintsOf([&] { button.SetShape(shOval); }), 1);
    EXPECT_EQ(repaintsOf([&] { button.SetTextStyle(txRaised); }), 0);
    EXPECT_EQ(repaintsOf([&] { button.SetTextStyle(txNone); }), 1);
    // 6 is already the stored width, and the request still comes: the clamping writers do not
    // compare the old value with the new one.
    EXPECT_EQ(repaintsOf([&] { button.SetFrameWidth(6); }), 1);
    EXPECT_EQ(repaintsOf([&] { button.SetCornerRadius(10); }), 1);
    EXPECT_EQ(repaintsOf([&] { button.SetGlyphsNum(1); }), 1);
    EXPECT_EQ(repaintsOf([&] { button.SetGlyphSpace(0); }), 1);
    EXPECT_EQ(repaintsOf([&] { button.SetGlyph(nullptr); }), 1);
    // A real change of the enabled state asks for two repaints, a repeated one for none.
    EXPECT_EQ(repaintsOf([&] { button.SetEnabled(false); }), 2);
    EXPECT_EQ(repaintsOf([&] { button.SetEnabled(false); }), 0);
    EXPECT_EQ(repaintsOf([&] { button.SetCaption("&OK"); }), 1);
    EXPECT_EQ(repaintsOf([&] { button.SetCaption("&OK"); }), 0);
    // Changing the glyph in place neither repaints nor runs the writer's rule.
    button.SetTransparentColor(clNone);
    // Writing through Glyph() goes past SetGlyph, so the transparent colour stays at clNone;
    // SetGlyph would have replaced it.
    EXPECT_EQ(repaintsOf([&] { button.Glyph()->SetImage(QImage(4, 4, QImage::Format_RGB32)); }), 0);
    EXPECT_EQ(button.TransparentColor(), clNone);
}

// One pixel, at 0,3, differs from the rest of the 8 x 4 image, so a colour taken from any other
// place would be noticed.
TBitmap GlyphWithBottomLeft(QRgb corner) {
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    image.setPixel(0, 3, corner);
    TBitmap bitmap;
    bitmap.SetImage(image);
    return bitmap;
}

TEST(FancyButtonTest, TheGlyphWriterTakesTheTransparentColourOnlyWhenItIsNone) {
    TKivFancyButton button(nullptr);
    const TBitmap magenta = GlyphWithBottomLeft(qRgb(255, 0, 255));
    button.SetGlyph(&magenta);
    EXPECT_EQ(button.TransparentColor(), clBlack);
    EXPECT_EQ(button.Glyph()->Width(), 8);
    // The button holds a bitmap of its own, not the caller's pointer.
    EXPECT_NE(button.Glyph(), &magenta);

    button.SetTransparentColor(clNone);
    button.SetGlyph(&magenta);
    // Red 255, green 0, blue 255 of the corner pixel is clFuchsia.
    EXPECT_EQ(button.TransparentColor(), clFuchsia);

    button.SetTransparentColor(clNone);
    button.SetGlyph(nullptr);
    EXPECT_TRUE(button.Glyph()->Empty());
    // An empty glyph has no corner pixel to read, and -1 is stored in its place.
    EXPECT_EQ(button.TransparentColor(), -1);
}

class FancyButtonInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(300, 100);
        a = new CountingButton(&window);
        a->SetParent(&window);
        a->SetBounds(10, 10, 97, 25);
        a->OnClick = [this](TControl* sender) { clicks.push_back(sender); };
        b = new CountingButton(&window);
        b->SetParent(&window);
        b->SetBounds(150, 10, 97, 25);
        b->OnClick = [this](TControl* sender) { clicks.push_back(sender); };
    }
    // A line edit below the buttons with the focus, in the shown and active window; none when
    // the window is not shown.
    QLineEdit* FocusedEdit() {
        auto* edit = new QLineEdit(&window);
        edit->move(10, 60);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return nullptr;
        window.activateWindow();
        edit->setFocus();
        return edit;
    }

    QWidget window;
    CountingButton* a = nullptr;
    CountingButton* b = nullptr;
    std::vector<TControl*> clicks;
};

TEST_F(FancyButtonInputTest, AcceleratorsClickEnabledButtonsHiddenOnesToo) {
    a->SetCaption("&OK");
    // A result of 1 means that the button took the character and clicked; 0 leaves it to others.
    // Case does not matter, and an unmarked letter such as the K is refused.
    EXPECT_EQ(a->Perform(CM_DIALOGCHAR, 'o', 0), 1);
    EXPECT_EQ(a->Perform(CM_DIALOGCHAR, 'O', 0), 1);
    EXPECT_EQ(a->Perform(CM_DIALOGCHAR, 'k', 0), 0);
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_FALSE(a->PressedLook());

    a->SetEnabled(false);
    EXPECT_EQ(a->Perform(CM_DIALOGCHAR, 'o', 0), 0);
    EXPECT_EQ(clicks.size(), 2u);

    a->SetEnabled(true);
    a->SetVisible(false);
    EXPECT_EQ(a->Perform(CM_DIALOGCHAR, 'o', 0), 1);
    EXPECT_EQ(clicks.size(), 3u);

    // A doubled ampersand stands for itself and marks nothing, and one at the end has no letter to
    // mark. In "Save &&&As" the first two make a literal ampersand and the third marks the A,
    // which the check after the loop confirms.
    for (const QByteArray caption : {"OK", "&&OK", "", "O&", "Save &&&As"}) {
        a->SetCaption(caption);
        EXPECT_EQ(a->Perform(CM_DIALOGCHAR, 'o', 0), 0) << caption.constData();
    }
    a->SetCaption("Save &&&As");
    EXPECT_EQ(a->Perform(CM_DIALOGCHAR, 'a', 0), 1);
    // The case of letters outside ASCII is ignored too.
    EXPECT_TRUE(IsAccel(u'ż', "&Żółw"));
}

TEST_F(FancyButtonInputTest, AWindowOffersATypedCharacterUntilOneControlTakesIt) {
    a->SetCaption("&Go");
    b->SetCaption("&Go");
    a->SetVisible(false);
    EXPECT_TRUE(OfferDialogChar(&window, 'g'));
    EXPECT_EQ(clicks, std::vector<TControl*>{a});
    EXPECT_FALSE(OfferDialogChar(&window, 'x'));

    // Alt with a letter reaches the controls before the focused control; a plain letter
    // only when the focused control leaves it unused.
    a->SetEnabled(false);
    QLineEdit* edit = FocusedEdit();
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_G);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(edit->text(), "g");
    QTest::keyClick(edit, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(clicks, (std::vector<TControl*>{a, b}));
    edit->clearFocus();
    window.setFocus();
    QTest::keyClick(&window, Qt::Key_G);
    EXPECT_EQ(clicks, (std::vector<TControl*>{a, b, b}));
}

TEST_F(FancyButtonInputTest, AnAltChordThatNoControlTakesIsNotTyped) {
    a->SetCaption("&Bravo");
    a->SetEnabled(false);
    b->SetCaption("&Go");
    QLineEdit* edit = FocusedEdit();
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_B, Qt::AltModifier);
    QTest::keyClick(edit, Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(edit->text(), "");
    // A letter without Alt is typed as before; the enabled accelerator still clicks.
    QTest::keyClick(edit, Qt::Key_B);
    QTest::keyClick(edit, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(edit->text(), "b");
    EXPECT_EQ(clicks, std::vector<TControl*>{b});
}

TEST_F(FancyButtonInputTest, APressInsideTheOutlineLooksPressedUntilTheClick) {
    a->MousePress(mbLeft, ssLeft, 48, 12, false);
    EXPECT_TRUE(a->PressedLook());
    EXPECT_TRUE(MousePressedInside);
    EXPECT_TRUE(a->MouseCapture());
    // Starts as true so that the check below also proves that the handler ran: it must have seen
    // the look already gone.
    bool lookDuringClick = true;
    a->OnClick = [&](TControl*) { lookDuringClick = a->PressedLook(); };
    a->MouseRelease(mbLeft, 0, 50, 20);
    EXPECT_FALSE(lookDuringClick);
    EXPECT_FALSE(a->PressedLook());
    EXPECT_FALSE(a->MouseCapture());
    // The release clears the look and the capture but not the shared flag, which keeps its value
    // until another press.
    EXPECT_TRUE(MousePressedInside);

    // Released outside the rectangle: no click, the look goes.
    int clicked = 0;
    a->OnClick = [&](TControl*) { ++clicked; };
    a->MousePress(mbLeft, ssLeft, 48, 12, false);
    // Coordinates are relative to the button, so 200 lies beyond its width of 97.
    a->MouseRelease(mbLeft, 0, 200, 12);
    EXPECT_EQ(clicked, 0);
    EXPECT_FALSE(a->PressedLook());
}

TEST_F(FancyButtonInputTest, APressInACornerOutsideTheOutlineStillClicksOnRelease) {
    a->MousePress(mbLeft, ssLeft, 0, 0, false);
    EXPECT_FALSE(a->PressedLook());
    EXPECT_FALSE(MousePressedInside);
    // The outline decides about the look, but the click goes by the button's rectangle: a left
    // press in the cut corner still leads to one.
    a->MouseRelease(mbLeft, 0, 48, 12);
    EXPECT_EQ(clicks, std::vector<TControl*>{a});
}

TEST_F(FancyButtonInputTest, TheInsideFlagIsOneForAllButtons) {
    a->MousePress(mbLeft, ssLeft, 48, 12, false);
    EXPECT_TRUE(MousePressedInside);
    // 96,24 is the far corner pixel of the rectangle, outside the rounded outline, so this press
    // turns off the flag that the first button had set.
    b->MousePress(mbLeft, ssLeft, 96, 24, false);
    EXPECT_FALSE(MousePressedInside);
    EXPECT_FALSE(b->PressedLook());
    // A release on A now leaves A's look, since the latest press was outside.
    a->MouseRelease(mbMiddle, 0, 48, 12);
    EXPECT_TRUE(a->PressedLook());
}

TEST_F(FancyButtonInputTest, RightAndMiddleButtonsNeitherCaptureNorClick) {
    std::vector<std::pair<TMouseButton, bool>> events;
    a->OnMouseDown = [&](TControl*, TMouseButton button, TShiftState, int, int) {
        events.emplace_back(button, true);
    };
    a->OnMouseUp = [&](TControl*, TMouseButton button, TShiftState, int, int) {
        events.emplace_back(button, false);
    };
    // The right button changes nothing but still raises both mouse events; the middle one also
    // changes the look. As neither captures the mouse, their releases do not click.
    a->MousePress(mbRight, ssRight, 48, 12, false);
    EXPECT_FALSE(a->PressedLook());
    EXPECT_FALSE(a->MouseCapture());
    a->MouseRelease(mbRight, 0, 48, 12);
    a->MousePress(mbMiddle, ssMiddle, 48, 12, false);
    EXPECT_TRUE(a->PressedLook());
    EXPECT_FALSE(a->MouseCapture());
    a->MouseRelease(mbMiddle, 0, 48, 12);
    EXPECT_FALSE(a->PressedLook());
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(events, (std::vector<std::pair<TMouseButton, bool>>{
                          {mbRight, true}, {mbRight, false}, {mbMiddle, true}, {mbMiddle, false}}));
}

TEST_F(FancyButtonInputTest, AnOversizedButtonIsCutAtTheNextPaintMessage) {
    a->SetBounds(0, 0, 2400, 2000);
    // SetBounds stores the size as given; the limit of 2000 is applied when a paint message
    // arrives, so a size read in between can be larger.
    EXPECT_EQ(a->Width(), 2400);
    a->Perform(WM_PAINT, 0, 0);
    EXPECT_EQ(a->Width(), 2000);
    EXPECT_EQ(a->Height(), 2000);
    a->SetBounds(0, 0, -5, 2001);
    a->Perform(WM_PAINT, 0, 0);
    // There is no lower limit: the negative width stays while 2001 is cut to 2000.
    EXPECT_EQ(a->Width(), -5);
    EXPECT_EQ(a->Height(), 2000);
}

} // namespace
