#include "fancy_button_host.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// A TColor holds red in its lowest byte and blue in its third, the reverse of a QRgb, so Rgb() has
// to convert it before it is compared with a pixel.
constexpr TColor Navy = 0x800000;  // red 0, green 0, blue 128
constexpr TColor Stone = 0xC8D0D4; // red 212, green 208, blue 200

TEST(FancyButtonPaintTest, RingColoursFollowAQuarterCircle) {
    const int grayToWhite[] = {128, 198, 223, 238, 248, 253};
    for (int i = 0; i < 6; ++i) {
        const int c = grayToWhite[i];
        EXPECT_EQ(FrameRingColor(clGray, clWhite, 6, i), c | (c << 8) | (c << 16)) << i;
    }
    const int navyToStone[][3] = {
        {0, 0, 128},     {92, 91, 159},   {127, 125, 171}, {151, 149, 179}, {170, 166, 186},
        {184, 180, 190}, {194, 191, 194}, {202, 198, 197}, {208, 204, 199}, {211, 207, 200}};
    for (int i = 0; i < 10; ++i) {
        const auto& c = navyToStone[i];
        EXPECT_EQ(FrameRingColor(Navy, Stone, 10, i), c[0] | (c[1] << 8) | (c[2] << 16)) << i;
    }
    EXPECT_EQ(FrameRingCount(6), 6);
    EXPECT_EQ(FrameRingCount(9), 10);
    EXPECT_EQ(FrameRingCount(0), 0);
}

TEST(FancyButtonPaintTest, TheSettingsBarHasRoundedOuterRingsPlainInnerOnesAndAThinFace) {
    ButtonHost host(467, 25);
    TKivFancyButton& bar = *host.button;
    bar.SetButtonColor(Stone);
    bar.SetFrameColor(Navy);
    bar.SetEnabled(false);
    bar.SetFrameWidth(9);
    bar.SetCornerRadius(0);
    EXPECT_EQ(bar.CornerRadius(), 3);
    const TGdiCounts before = GdiCounts();
    const QImage image = host.Render();
    const TGdiCounts after = GdiCounts();
    ButtonHost::Save(image, "bar_navy_stone");
    EXPECT_EQ(after.RegionsMade - before.RegionsMade, 11);
    EXPECT_EQ(after.LiveRegions, before.LiveRegions);

    const QRgb shadow = Rgb(clBtnShadow);
    const QRgb face = Rgb(Stone);
    const auto ring = [](int i) { return Rgb(FrameRingColor(Navy, Stone, 10, i)); };
    // Down a column and across a row: outline, ten rings, the face, ten rings, outline.
    EXPECT_EQ(image.pixel(200, 0), shadow);
    EXPECT_EQ(image.pixel(200, 24), shadow);
    EXPECT_EQ(image.pixel(0, 12), shadow);
    EXPECT_EQ(image.pixel(466, 12), shadow);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(image.pixel(200, 1 + i), ring(i)) << i;
        EXPECT_EQ(image.pixel(200, 23 - i), ring(i)) << i;
        EXPECT_EQ(image.pixel(1 + i, 12), ring(i)) << i;
        EXPECT_EQ(image.pixel(465 - i, 12), ring(i)) << i;
    }
    for (int y = 11; y <= 13; ++y)
        for (int x = 11; x <= 455; ++x)
            ASSERT_EQ(image.pixel(x, y), face) << x << "," << y;
    // Rings 0 and 1 have cut corners; rings 3 to 9 are plain rectangles.
    EXPECT_EQ(image.pixel(0, 0), ButtonHost::Background);
    EXPECT_NE(image.pixel(1, 1), ring(0));
    EXPECT_NE(image.pixel(2, 2), ring(1));
    for (int i = 3; i < 10; ++i) {
        EXPECT_EQ(image.pixel(i + 1, i + 1), ring(i)) << i;
        EXPECT_EQ(image.pixel(465 - i, 23 - i), ring(i)) << i;
    }

    // The program's own bar, in the desktop's window and menu-text colours: system colours,
    // which the frame takes as their RGB values.
    bar.SetButtonColor(clWindow);
    bar.SetFrameColor(clMenuText);
    const QImage settingsBar = host.Render();
    ButtonHost::Save(settingsBar, "settings_bar");
    EXPECT_EQ(settingsBar.pixel(200, 0), shadow);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(settingsBar.pixel(200, 1 + i),
                  Rgb(FrameRingColor(ColorToRGB(clMenuText), ColorToRGB(clWindow), 10, i)))
            << i;
    EXPECT_EQ(settingsBar.pixel(200, 1), Rgb(clMenuText));
    EXPECT_EQ(settingsBar.pixel(200, 12), Rgb(clWindow));
}

TEST(FancyButtonPaintTest, ACapsuleWithAnOddShortSideHasHalfCirclesForEveryRing) {
    ButtonHost host(120, 25);
    host.button->SetShape(shCapsule);
    host.button->SetFrameColor(clGray);
    host.button->SetButtonColor(clWhite);
    const QImage image = host.Render();
    ButtonHost::Save(image, "capsule_25");
    const auto ring = [](int i) { return Rgb(FrameRingColor(clGray, clWhite, 6, i)); };
    EXPECT_EQ(image.pixel(0, 0), ButtonHost::Background);
    EXPECT_EQ(image.pixel(0, 12), Rgb(clBtnShadow));
    // On the middle row the rings lie as in a rectangle, ring 0 at x 1 and 118. A square ring i
    // would also colour the pixel 1+i, 1+i; in a half circle that pixel lies outside the ring and
    // must differ.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(image.pixel(1 + i, 12), ring(i)) << i;
        EXPECT_EQ(image.pixel(118 - i, 12), ring(i)) << i;
        EXPECT_NE(image.pixel(1 + i, 1 + i), ring(i)) << i;
    }
    EXPECT_EQ(image.pixel(60, 12), Rgb(clWhite));
}

TEST(FancyButtonPaintTest, ACapsuleRingWhoseRadiusReachesZeroIsAPlainRectangle) {
    ButtonHost host(120, 26);
    host.button->SetShape(shCapsule);
    host.button->SetFrameColor(clGray);
    host.button->SetButtonColor(clWhite);
    // The frame width is limited to half the shorter side, so 13 is the most that a height of 26
    // lets through; at 25 it would be cut to 12. It is the case where the rings use up the whole
    // height.
    host.button->SetFrameWidth(13);
    EXPECT_EQ(host.button->FrameWidth(), 13);
    const QImage image = host.Render();
    ButtonHost::Save(image, "capsule_26_frame_13");
    const QRgb last = Rgb(FrameRingColor(clGray, clWhite, 14, 13));
    // Ring 13 begins at x = 1 + 13 = 14 and ends at 118 - 13 = 105. Both middle rows must have its
    // colour at these ends, which a rounded end would not give; x = 13 still belongs to the ring
    // before.
    for (const QPoint corner : {QPoint(14, 12), QPoint(14, 13), QPoint(105, 12), QPoint(105, 13)})
        EXPECT_EQ(image.pixel(corner), last) << corner.x() << "," << corner.y();
    EXPECT_NE(image.pixel(13, 12), last);
}

// A blue square of 8 x 8 pixels, from 4 to 11 both ways, in a magenta field: the magenta is meant
// to be named as the transparent colour.
TBitmap MagentaGlyph() {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 255));
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    TBitmap glyph;
    glyph.SetImage(image);
    return glyph;
}

TEST(FancyButtonPaintTest, WithoutRingsBothOutlinesStayWholeAndTheGlyphShowsTheFace) {
    ButtonHost host(97, 25);
    TKivFancyButton& button = *host.button;
    // The frame width is clamped against the size at the moment it is written. At 97 x 25 a zero
    // would be raised to 4; at 1 x 1 the limit is 0, and the later resize keeps the stored value.
    // Writing the width after the final size would leave rings in the picture.
    button.SetBounds(0, 0, 1, 1);
    button.SetFrameWidth(0);
    button.SetBounds(0, 0, 97, 25);
    button.SetButtonColor(clWhite);
    button.SetTransparentColor(clFuchsia);
    const TBitmap glyph = MagentaGlyph();
    button.SetGlyph(&glyph);
    // The middle button gives the pressed look without capturing the mouse or preparing a click.
    button.MousePress(mbMiddle, ssMiddle, 48, 12, false);
    ASSERT_TRUE(button.PressedLook());
    const QImage image = host.Render();
    ButtonHost::Save(image, "frame_0_pressed_glyph");
    const QRgb black = qRgb(0, 0, 0);
    const QRgb light = Rgb(clBtnHighlight);
    // Pressed, a black outline covers columns 0 to 95 and rows 0 to 23, and a highlight outline
    // lies one pixel further right and down. With no rings between them and the face, the face
    // must not paint over the highlight at row 1 and column 1.
    EXPECT_EQ(image.pixel(50, 0), black);
    EXPECT_EQ(image.pixel(50, 1), light);
    EXPECT_EQ(image.pixel(50, 23), black);
    EXPECT_EQ(image.pixel(50, 24), light);
    EXPECT_EQ(image.pixel(0, 12), black);
    EXPECT_EQ(image.pixel(1, 12), light);
    EXPECT_EQ(image.pixel(95, 12), black);
    EXPECT_EQ(image.pixel(96, 12), light);
    // The glyph sits at 40, 4, one pixel further when pressed; magenta shows the face.
    EXPECT_EQ(image.pixel(41, 5), qRgb(255, 255, 255));
    // The shifted glyph starts at 41,5, so its blue square runs from 45,9 to 52,16, and 53,16 is
    // magenta again.
    EXPECT_EQ(image.pixel(45, 9), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(52, 16), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(53, 16), qRgb(255, 255, 255));
}

TEST(FancyButtonPaintTest, TransparentGlyphPixelsTakeTheInnermostRingsColour) {
    ButtonHost host(97, 25);
    TKivFancyButton& button = *host.button;
    button.SetButtonColor(clWhite);
    button.SetFrameColor(clGray);
    button.SetTransparentColor(clFuchsia);
    const TBitmap glyph = MagentaGlyph();
    button.SetGlyph(&glyph);
    QImage image = host.Render();
    ButtonHost::Save(image, "glyph_on_gradient");
    // Row 4 at this column belongs to ring 3, whose colour is 238. The glyph's transparent corner
    // shows 253 instead, the colour of ring 5: the glyph's box is filled with one colour and does
    // not let the gradient through.
    EXPECT_EQ(image.pixel(40, 4), qRgb(253, 253, 253));
    EXPECT_EQ(image.pixel(44, 8), qRgb(0, 0, 255));

    // Left at black, the transparent colour takes the glyph's black pixels.
    QImage dark(16, 16, QImage::Format_RGB32);
    dark.fill(qRgb(0, 0, 0));
    dark.setPixel(8, 8, qRgb(0, 0, 255));
    TBitmap darkGlyph;
    darkGlyph.SetImage(dark);
    button.SetTransparentColor(clBlack);
    button.SetGlyph(&darkGlyph);
    image = host.Render();
    EXPECT_EQ(image.pixel(40, 4), qRgb(253, 253, 253));
    // The glyph starts at 40,4, so its one blue pixel at 8,8 lands on 48,12.
    EXPECT_EQ(image.pixel(48, 12), qRgb(0, 0, 255));
}

TEST(FancyButtonPaintTest, LayoutsPlaceGlyphAndCaptionOnTheirSideOfTheFace) {
    struct Case {
        TBmpLayout layout;
        int height, gx, gy, tx, ty;
    };
    for (const Case c : {Case{lyLeft, 25, 23, 4, 43, 6}, Case{lyRight, 25, 58, 4, 24, 6},
                         Case{lyTop, 25, 40, 0, 33, 20}, Case{lyBottom, 25, 40, 9, 33, -8},
                         Case{lyCenter, 25, 40, 4, 33, 6}, Case{lyTop, 60, 40, 13, 33, 33},
                         Case{lyBottom, 60, 40, 31, 33, 14}}) {
        PlaceGlyphAndCaption(c.layout, 97, c.height, 16, 16, 4, 30, 13);
        EXPECT_EQ((std::array{GlyphX, GlyphY, TextX, TextY}), (std::array{c.gx, c.gy, c.tx, c.ty}))
            << int(c.layout) << " H " << c.height;
    }
    // Too wide: the glyph keeps to its own edge and the caption follows it.
    PlaceGlyphAndCaption(lyLeft, 40, 25, 16, 16, 4, 30, 13);
    EXPECT_EQ((std::array{GlyphX, TextX}), (std::array{0, 20}));
    PlaceGlyphAndCaption(lyRight, 40, 25, 16, 16, 4, 30, 13);
    EXPECT_EQ((std::array{GlyphX, TextX}), (std::array{24, -10}));
    // The space counts without a glyph, and a tall caption goes above the top.
    PlaceGlyphAndCaption(lyLeft, 97, 25, 0, 0, 10, 30, 30);
    EXPECT_EQ((std::array{GlyphX, TextX, TextY}), (std::array{28, 38, -2}));
}

TEST(FancyButtonPaintTest, TheStateChoosesTheImageOfTheStrip) {
    // Rows: enabled not pressed, enabled pressed, disabled not pressed, disabled pressed.
    const int expected[4][3] = {{0, 0, 0}, {0, 0, 2}, {0, 1, 1}, {0, 1, 2}};
    for (int state = 0; state < 4; ++state)
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(GlyphImageIndex(state % 2 == 1, state < 2, n), expected[state][n - 1])
                << state << " " << n;

    ButtonHost host(97, 25);
    TKivFancyButton& button = *host.button;
    // Three images of 8 x 8 in red, green and blue, so the colour found tells which image was
    // drawn. One image is placed at (97 - 8) / 2 = 44 and (25 - 8) / 2 = 8.
    QImage strip(24, 8, QImage::Format_RGB32);
    for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 8; ++y)
            strip.setPixel(x, y,
                           x < 8    ? qRgb(255, 0, 0)
                           : x < 16 ? qRgb(0, 255, 0)
                                    : qRgb(0, 0, 255));
    TBitmap glyph;
    glyph.SetImage(strip);
    button.SetGlyph(&glyph);
    button.SetGlyphsNum(3);
    EXPECT_EQ(host.Render().pixel(44, 8), qRgb(255, 0, 0));
    EXPECT_EQ(button.ImageWidth(), 8);
    button.SetEnabled(false);
    ButtonHost::Save(host.Render(), "glyph_disabled");
    EXPECT_EQ(host.Render().pixel(44, 8), qRgb(0, 255, 0));
    // Called directly, the press gives even a disabled button the pressed look, which selects the
    // blue image and moves it to 45,9.
    button.MousePress(mbLeft, ssLeft, 48, 12, false);
    const QImage pressed = host.Render();
    ButtonHost::Save(pressed, "glyph_disabled_pressed");
    EXPECT_EQ(pressed.pixel(45, 9), qRgb(0, 0, 255));
    EXPECT_EQ(pressed.pixel(52, 16), qRgb(0, 0, 255));
    EXPECT_NE(pressed.pixel(44, 8), qRgb(0, 0, 255));
}

// Where the pixels of exactly one colour lie on the face, inside the outline and the rings.
QRect Extent(const QImage& image, QRgb color) {
    QRect extent;
    for (int y = 6; y < image.height() - 6; ++y)
        for (int x = 6; x < image.width() - 6; ++x)
            if (image.pixel(x, y) == color)
                extent |= QRect(x, y, 1, 1);
    return extent;
}

// Sets up a large bold letter on a button whose face and rings share one colour, so that the
// caption and its effect copy can be found by colour alone.
class CaptionPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.button->SetButtonColor(Navy);
        host.button->SetFrameColor(Navy);
        host.button->SetFrameWidth(4);
        host.button->Font.SetHeight(-24);
        host.button->Font.SetStyle(fsBold);
        host.button->Font.SetColor(clRed);
        host.button->SetCaption("H");
        // Extent tells the drawing passes apart by exact colour. If the palette made two of these
        // equal, the extents would mix passes, so the test stops here.
        const std::set<QRgb> distinct{Rgb(Navy), red, light, shadow, face};
        ASSERT_EQ(distinct.size(), 5u);
    }
    // Sets the whole state on each call, as one button serves several renders in a test. The
    // release clears a look left by an earlier pressed render and does nothing visible otherwise.
    QImage Render(TTextStyle style, bool pressed, bool enabled, const char* name) {
        host.button->SetTextStyle(style);
        host.button->SetEnabled(enabled);
        if (pressed)
            host.button->MousePress(mbMiddle, ssMiddle, 60, 20, false);
        else
            host.button->MouseRelease(mbMiddle, 0, 60, 20);
        const QImage image = host.Render();
        ButtonHost::Save(image, name);
        return image;
    }

    ButtonHost host{120, 40};
    const QRgb red = qRgb(255, 0, 0);
    const QRgb light = Rgb(clBtnHighlight);
    const QRgb shadow = Rgb(clBtnShadow);
    const QRgb face = Rgb(clBtnFace);
};

TEST_F(CaptionPassTest, TheEffectCopyLiesBesideTheTextInBothLooks) {
    // The plain caption's extent is the reference for the offsets that follow.
    const QRect text = Extent(Render(txNone, false, true, "caption_none"), red);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(Extent(Render(txNone, false, true, "caption_none"), light).isEmpty());

    QImage image = Render(txRaised, false, true, "caption_raised");
    EXPECT_EQ(Extent(image, red), text);
    // The red text covers part of the copy, so just the corner that sticks out is compared: top
    // left for a raised caption, bottom right for a lowered or shadowed one.
    EXPECT_EQ(Extent(image, light).topLeft(), text.topLeft() - QPoint(1, 1));

    image = Render(txRaised, true, true, "caption_raised_pressed");
    EXPECT_EQ(Extent(image, red), text.translated(1, 1));
    // The text moved by 1,1 and the copy lies 1,1 before it, which puts the copy back at the
    // unpressed text's corner.
    EXPECT_EQ(Extent(image, light).topLeft(), text.topLeft());

    image = Render(txLowered, false, true, "caption_lowered");
    EXPECT_EQ(Extent(image, light).bottomRight(), text.bottomRight() + QPoint(1, 1));
    image = Render(txLowered, true, true, "caption_lowered_pressed");
    EXPECT_EQ(Extent(image, light).bottomRight(), text.bottomRight() + QPoint(2, 2));

    image = Render(txShadowed, false, true, "caption_shadowed");
    EXPECT_EQ(Extent(image, shadow).bottomRight(), text.bottomRight() + QPoint(2, 2));
    image = Render(txShadowed, true, true, "caption_shadowed_pressed");
    EXPECT_EQ(Extent(image, red), text.translated(1, 1));
    // Two pixels of shadow offset and one of the press make three.
    EXPECT_EQ(Extent(image, shadow).bottomRight(), text.bottomRight() + QPoint(3, 3));
}

TEST_F(CaptionPassTest, ADisabledCaptionIsDrawnInTheButtonColoursOverTheSameEffect) {
    const QRect text = Extent(Render(txNone, false, true, "caption_none"), red);
    QImage image = Render(txRaised, false, false, "caption_raised_disabled");
    EXPECT_TRUE(Extent(image, red).isEmpty());
    // The caption itself now has the shadow colour and keeps its place, while the highlight copy
    // stays where it was.
    EXPECT_EQ(Extent(image, shadow), text);
    EXPECT_EQ(Extent(image, light).topLeft(), text.topLeft() - QPoint(1, 1));

    image = Render(txShadowed, false, false, "caption_shadowed_disabled");
    EXPECT_TRUE(Extent(image, red).isEmpty());
    // Here the copy already uses the shadow colour, so the disabled caption takes the face colour
    // instead.
    EXPECT_EQ(Extent(image, face), text);
    EXPECT_EQ(Extent(image, shadow).bottomRight(), text.bottomRight() + QPoint(2, 2));
}

// Paints the edge of a region the way a one-pixel frame must: every pixel of the region with
// a neighbour to its left, right, top or bottom outside it. Worked out from the region's
// pixels alone, apart from the painting code.
void FrameByHand(QImage& image, HRGN region, QRgb color) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (PtInRegion(region, x, y) &&
                (!PtInRegion(region, x - 1, y) || !PtInRegion(region, x + 1, y) ||
                 !PtInRegion(region, x, y - 1) || !PtInRegion(region, x, y + 1)))
                image.setPixel(x, y, color);
    DeleteObject(region);
}

// A button without caption or glyph as it must look: the outline filled in the face colour
// and framed, framed again one pixel down and right, then each ring of the frame.
QImage ExpectedButton(const TKivFancyButton& button, QRgb background) {
    const int w = button.Width(), h = button.Height();
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(background);
    const int d = std::min(w, h);
    const int radius = button.CornerRadius();
    const auto outline = [&] {
        switch (button.Shape()) {
        case shCapsule:
            return CreateRoundRectRgn(0, 0, w, h, d, d);
        case shOval:
            return CreateEllipticRgn(0, 0, w, h);
        default:
            return radius ? CreateRoundRectRgn(0, 0, w, h, 2 * radius, 2 * radius)
                          : CreateRectRgn(0, 0, w - 1, h - 1);
        }
    };
    const QRgb face = Rgb(button.ButtonColor());
    HRGN region = outline();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (PtInRegion(region, x, y))
                image.setPixel(x, y, face);
    const bool pressed = button.PressedLook();
    FrameByHand(image, region, Rgb(pressed ? clBlack : clBtnShadow));
    region = outline();
    OffsetRgn(region, 1, 1);
    FrameByHand(image, region, Rgb(pressed ? clBtnHighlight : clBtnShadow));
    const int rings = FrameRingCount(button.FrameWidth());
    for (int i = 0; i < rings; ++i) {
        const int r = (button.Shape() == shCapsule ? d / 2 : radius) - i;
        HRGN ring = button.Shape() == shOval ? CreateEllipticRgn(i + 1, i + 1, w - i, h - i)
                    : r > 0 ? CreateRoundRectRgn(i + 1, i + 1, w - i, h - i, 2 * r, 2 * r)
                            : CreateRectRgn(i + 1, i + 1, w - i - 1, h - i - 1);
        FrameByHand(image, ring,
                    Rgb(FrameRingColor(ColorToRGB(button.FrameColor()),
                                       ColorToRGB(button.ButtonColor()), rings, i)));
    }
    return image;
}

TEST(FancyButtonPaintTest, EveryShapeAndLookPaintsItsOutlineAndRingsPixelForPixel) {
    struct Case {
        TShape shape;
        int width, height, frameWidth, cornerRadius;
    };
    // Odd and even sides, squares and flat boxes, few and many rings, corners large and small.
    const Case cases[] = {
        {shCapsule, 97, 40, 6, 10},   {shCapsule, 120, 25, 9, 10},  {shCapsule, 26, 60, 13, 10},
        {shOval, 97, 40, 6, 10},      {shOval, 41, 41, 9, 10},      {shOval, 60, 25, 12, 10},
        {shRectangle, 97, 40, 6, 10}, {shRectangle, 64, 31, 9, 15}, {shRectangle, 50, 50, 6, 3},
    };
    for (const Case& c : cases) {
        for (const bool pressed : {false, true}) {
            ButtonHost host(c.width, c.height);
            TKivFancyButton& button = *host.button;
            button.SetShape(c.shape);
            button.SetFrameWidth(c.frameWidth);
            button.SetCornerRadius(c.cornerRadius);
            // A system colour for the frame, as the settings bar has.
            button.SetFrameColor(clMenuText);
            button.SetButtonColor(Stone);
            if (pressed)
                button.MousePress(mbLeft, ssLeft, c.width / 2, c.height / 2, false);
            ASSERT_EQ(button.PressedLook(), pressed);
            const TGdiCounts before = GdiCounts();
            const QImage image = host.Render();
            const TGdiCounts after = GdiCounts();
            const QString name = QString("shape_%1_%2x%3%4")
                                     .arg(int(c.shape))
                                     .arg(c.width)
                                     .arg(c.height)
                                     .arg(pressed ? "_pressed" : "");
            ButtonHost::Save(image, name);
            EXPECT_EQ(after.RegionsMade - before.RegionsMade,
                      1 + FrameRingCount(button.FrameWidth()));
            EXPECT_EQ(after.LiveRegions, before.LiveRegions);
            const QImage expected = ExpectedButton(button, ButtonHost::Background);
            int wrong = 0;
            QPoint first;
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x)
                    if (image.pixel(x, y) != expected.pixel(x, y) && wrong++ == 0)
                        first = QPoint(x, y);
            EXPECT_EQ(wrong, 0) << name.toStdString() << ": first at " << first.x() << ","
                                << first.y();
        }
    }
}

TEST(FancyButtonPaintTest, BadValuesPaintWithoutLeavingARegionOrABrushBehind) {
    const QByteArray longCaption(10000, 'W');
    const std::vector<std::function<void(TKivFancyButton&)>> setups = {
        [](TKivFancyButton& b) { b.SetBounds(0, 0, 0, 0); },
        [](TKivFancyButton& b) { b.SetBounds(0, 0, -50, -3); },
        [](TKivFancyButton& b) {
            b.SetBounds(0, 0, 1, 1);
            b.SetFrameWidth(100);
        },
        [](TKivFancyButton& b) { b.SetBounds(-INT_MAX, -5, INT_MAX, INT_MAX); },
        [](TKivFancyButton& b) {
            // The size is written first so that the limits are taken from it: INT_MAX becomes a
            // frame of 50000, and it stays that large after painting has cut the button itself to
            // 2000.
            b.SetBounds(0, 0, 100000, 100000);
            b.SetShape(shOval);
            b.SetFrameWidth(INT_MAX);
            b.SetCornerRadius(INT_MAX);
        },
        [](TKivFancyButton& b) {
            b.SetBounds(0, 0, 3000, 200);
            b.SetShape(shCapsule);
            b.SetFrameWidth(100);
        },
        [](TKivFancyButton& b) {
            b.SetGlyphsNum(255);
            b.SetGlyphSpace(INT_MAX);
        },
        [&](TKivFancyButton& b) {
            b.SetCaption(longCaption);
            b.SetGlyphLayout(lyRight);
        },
        [](TKivFancyButton& b) {
            // The explicit length keeps the zero byte inside the caption and the lone ampersand at
            // its end.
            b.SetCaption(QByteArray("a\0b&", 4));
            b.SetTextStyle(txShadowed);
        },
        [](TKivFancyButton& b) {
            QImage huge(5000, 3000, QImage::Format_RGB32);
            huge.fill(Qt::red);
            TBitmap glyph;
            glyph.SetImage(huge);
            b.SetGlyph(&glyph);
            b.SetGlyphsNum(2);
            b.SetGlyphLayout(lyBottom);
            b.SetTransparentColor(-1);
        },
    };
    for (size_t i = 0; i < setups.size(); ++i) {
        ButtonHost host(200, 60);
        setups[i](*host.button);
        const TGdiCounts before = GdiCounts();
        QElapsedTimer timer;
        timer.start();
        host.Render();
        // Brushes are compared from here and not from before the first paint, so a first paint may
        // leave brushes alive, but later ones may not add to them. Regions get no such allowance.
        const TGdiCounts afterFirst = GdiCounts();
        host.Render();
        // A paint message cuts an oversized button to 2000 a side, which the size limits below
        // depend on.
        host.button->Perform(WM_PAINT, 0, 0);
        const TGdiCounts after = GdiCounts();
        EXPECT_EQ(after.LiveRegions, before.LiveRegions) << i;
        EXPECT_EQ(after.LiveBrushes, afterFirst.LiveBrushes) << i;
        EXPECT_LE(host.button->Width(), 2000) << i;
        EXPECT_LE(host.button->Height(), 2000) << i;
        EXPECT_LT(timer.elapsed(), 5000) << i;
    }
}

} // namespace
