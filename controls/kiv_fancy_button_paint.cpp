/*
 * Draws the button from back to front: filled outline, gradient frame, glyph, then caption. Paint
 * works out the width of one glyph image, and CalcLayout measures the caption and stores positions
 * in GlyphX, GlyphY, TextX and TextY for the two drawing steps after it. All buttons share those
 * four variables, so the layout has to be redone in every Paint before anything reads them. The
 * arithmetic for rings, colours, image choice and placement sits in free functions that need no
 * canvas.
 */
#include "controls/kiv_fancy_button.h"

#include "platform/graphics/gdi_painting.h"

#include <algorithm>
#include <climits>
#include <cmath>

int GlyphX = 0;
int GlyphY = 0;
int TextX = 0;
int TextY = 0;

namespace {

int Saturated(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Shift 0 gives red, 8 green and 16 blue, as in a COLORREF. The unsigned cast keeps a negative
// colour from shifting in sign bits.
int Channel(TColor color, int shift) {
    return (static_cast<std::uint32_t>(color) >> shift) & 0xFF;
}

} // namespace

// 5 gives 6 and 6 stays 6.
int FrameRingCount(int frameWidth) {
    return frameWidth % 2 != 0 ? frameWidth + 1 : frameWidth;
}

// Needs rings above 0, which holds in DrawFrame because its loop does not run for 0. Ring 0 has t
// = 0 and is exactly the frame colour. With 6 rings, ring 3 has t = sqrt(36 - 9) / 6 = 0.866, so a
// channel going from 128 to 240 gets 128 + 97 = 225.
TColor FrameRingColor(TColor frameRgb, TColor buttonRgb, int rings, int ring) {
    const long long n = rings;
    const long long rest = n - ring;
    const double t = std::sqrt(static_cast<double>(n * n - rest * rest)) / static_cast<double>(n);
    TColor color = 0;
    for (const int shift : {0, 8, 16}) {
        const int from = Channel(frameRgb, shift);
        const int to = Channel(buttonRgb, shift);
        // Halves go to the even neighbour.
        const int step = static_cast<int>(std::nearbyint((to - from) * t));
        // For rings 0 to n - 1, t lies between 0 and 1, so the sum stays between the two channel
        // values and cannot spill into the next byte.
        color |= (from + step) << shift;
    }
    return color;
}

int GlyphImageIndex(bool pressed, bool enabled, int glyphsNum) {
    // Tested before enabled, so with three images the pressed one wins even on a disabled button.
    // With two images a pressed, enabled button keeps image 0.
    if (pressed && glyphsNum == 3)
        return 2;
    if (enabled)
        return 0;
    return glyphsNum == 2 || glyphsNum == 3 ? 1 : 0;
}

// Example for lyLeft: a 97 x 25 control, a 16 x 16 image, space 4 and a 40 x 13 caption. marginX
// is (97 - 16 - 4 - 40) / 2 = 18, so the glyph goes to 18, 4 and the caption to 18 + 16 + 4 = 38,
// 6.
void PlaceGlyphAndCaption(TBmpLayout layout, int W, int H, int IW, int GH, int S, int TW, int TH) {
    // Wide enough to add up huge sizes without overflow.
    const long long w = W, h = H, iw = IW, gh = GH, s = S, tw = TW, th = TH;
    const long long acrossX = iw < w ? (w - iw) / 2 : 0;
    const long long acrossY = gh < h ? (h - gh) / 2 : 0;
    // When glyph, space and caption do not fit together the margin is 0: the glyph sits at its
    // edge and the caption runs over the far side.
    const long long marginX = iw + s + tw < w ? (w - iw - s - tw) / 2 : 0;
    const long long marginY = gh + s + th < h ? (h - gh - s - th) / 2 : 0;
    long long gx = 0, gy = 0, tx = 0, ty = 0;
    switch (layout) {
    case lyLeft:
        gx = marginX;
        gy = acrossY;
        tx = gx + iw + s;
        ty = (h - th) / 2;
        break;
    case lyRight:
        gx = w - marginX - iw;
        gy = acrossY;
        tx = gx - tw - s;
        ty = (h - th) / 2;
        break;
    case lyTop:
        gx = acrossX;
        gy = marginY;
        tx = (w - tw) / 2;
        ty = gy + gh + s;
        break;
    case lyBottom:
        gx = acrossX;
        gy = h - marginY - gh;
        tx = (w - tw) / 2;
        ty = gy - s - th;
        break;
    // The space S plays no part here; the caption is centred over the glyph.
    case lyCenter:
        gx = acrossX;
        gy = acrossY;
        tx = (w - tw) / 2;
        ty = (h - th) / 2;
        break;
    }
    GlyphX = Saturated(gx);
    GlyphY = Saturated(gy);
    TextX = Saturated(tx);
    TextY = Saturated(ty);
}

void TKivFancyButton::Paint() {
    // Rounds down: a strip 50 wide with 3 images gives 16. No glyph, or a strip narrower than its
    // image count, gives 0 and DrawGlyph is skipped.
    imageWidth_ = glyph_->Width() / glyphsNum_;
    const TColor outer = pressedLook_ ? clBlack : clBtnShadow;
    const TColor inner = pressedLook_ ? clBtnHighlight : clBtnShadow;
    CreateShapeRegion();
    {
        const TGdiObjectScope scope(shapeRegion_);
        Canvas.Brush.SetStyle(TBrushStyle::bsSolid);
        Canvas.Brush.SetColor(buttonColor_);
        FillRgn(Canvas.Handle(), shapeRegion_, Canvas.Brush.Handle());
        Canvas.Brush.SetColor(outer);
        FrameRgn(Canvas.Handle(), shapeRegion_, Canvas.Brush.Handle(), 1, 1);
        // The same outline is drawn again one pixel right and down. Pressed, this sets a highlight
        // line beside the black one; otherwise both have the shadow colour.
        OffsetRgn(shapeRegion_, 1, 1);
        Canvas.Brush.SetColor(inner);
        FrameRgn(Canvas.Handle(), shapeRegion_, Canvas.Brush.Handle(), 1, 1);
    }
    DrawFrame();
    CalcLayout();
    if (imageWidth_ > 0)
        DrawGlyph();
    DrawCaption();
}

void TKivFancyButton::DrawFrame() {
    const int rings = FrameRingCount(frameWidth_);
    // System colours are turned into RGB first, because FrameRingColor mixes the separate bytes.
    const TColor frame = ColorToRGB(frameColor_);
    const TColor face = ColorToRGB(buttonColor_);
    Canvas.Brush.SetColor(face);
    const long long w = Width();
    const long long h = Height();
    for (int i = 0; i < rings; ++i) {
        Canvas.Brush.SetColor(FrameRingColor(frame, face, rings, i));
        // The corner radius shrinks by one per ring to follow the inset. With radius 3, rings 0 to
        // 2 are rounded and ring 3 onward are plain rectangles. Ovals do not use it.
        const long long radius = shape_ == shCapsule     ? std::min(w, h) / 2 - i
                                 : shape_ == shRectangle ? 0LL + cornerRadius_ - i
                                                         : 0;
        HRGN ring = 0;
        if (shape_ == shOval)
            ring = CreateEllipticRgn(i + 1, i + 1, Saturated(w - i), Saturated(h - i));
        else if (radius > 0)
            ring = CreateRoundRectRgn(i + 1, i + 1, Saturated(w - i), Saturated(h - i),
                                      Saturated(2 * radius), Saturated(2 * radius));
        else
            ring = CreateRectRgn(i + 1, i + 1, Saturated(w - i - 1), Saturated(h - i - 1));
        const TGdiObjectScope scope(ring);
        FrameRgn(Canvas.Handle(), ring, Canvas.Brush.Handle(), 1, 1);
    }
}

void TKivFancyButton::CalcLayout() {
    // The canvas needs the button's font before it measures the caption.
    Canvas.Font.Assign(Font);
    const QByteArray caption = Caption();
    PlaceGlyphAndCaption(glyphLayout_, Width(), Height(), glyph_->Width() / glyphsNum_,
                         glyph_->Height(), glyphSpace_, Canvas.TextWidth(caption),
                         Canvas.TextHeight(caption));
}

void TKivFancyButton::DrawGlyph() {
    const int height = glyph_->Height();
    TRect dest = Rect(GlyphX, GlyphY, GlyphX + imageWidth_, GlyphY + height);
    if (pressedLook_)
        OffsetRect(dest, 1, 1);
    const int k = GlyphImageIndex(pressedLook_, Enabled(), glyphsNum_);
    // Images lie side by side: with width 16, image 2 covers x from 32 to 48.
    const TRect source = Rect(k * imageWidth_, 0, (k + 1) * imageWidth_, height);
    Canvas.BrushCopy(dest, *glyph_, source, transparentColor_);
}

void TKivFancyButton::DrawCaption() {
    Canvas.Font.Assign(Font);
    // A filled text background would cover the relief copy when the main text is drawn over it.
    Canvas.Brush.SetStyle(TBrushStyle::bsClear);
    savedFontColor_ = Font.Color();
    const QByteArray caption = Caption();
    const TRect r = Rect(TextX, TextY, Saturated(0LL + TextX + Canvas.TextWidth(caption)),
                         Saturated(0LL + TextY + Canvas.TextHeight(caption)));
    constexpr UINT format = DT_SINGLELINE | DT_CENTER;

    if (textStyle_ != txNone) {
        // Pressing adds 1 to the relief offset and also moves the main text by 1, so the distance
        // between them stays the same: 1 for lowered, -1 for raised, 2 for shadowed.
        const int pressed = pressedLook_ ? 1 : 0;
        const int offset = textStyle_ == txLowered  ? 1 + pressed
                           : textStyle_ == txRaised ? -1 + pressed
                                                    : 2 + pressed;
        Canvas.Font.SetColor(textStyle_ == txShadowed ? clBtnShadow : clBtnHighlight);
        TRect effect = r;
        OffsetRect(effect, offset, offset);
        DrawTextA(Canvas.Handle(), caption.constData(), -1, &effect, format);
    }

    // A disabled button ignores the font's own colour.
    if (Enabled())
        Canvas.Font.SetColor(savedFontColor_);
    else
        Canvas.Font.SetColor(textStyle_ == txShadowed ? clBtnFace : clBtnShadow);
    TRect main = r;
    if (pressedLook_)
        OffsetRect(main, 1, 1);
    DrawTextA(Canvas.Handle(), caption.constData(), -1, &main, format);
}
