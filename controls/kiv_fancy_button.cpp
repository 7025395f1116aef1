/*
 * Handles the button's properties, messages and mouse presses; drawing happens elsewhere in the
 * class. Setters store a value, limited where needed, and call Invalidate so that a later paint
 * shows it. A press counts only inside the outline region, which is built afresh for the test, and
 * it turns on the pressed look that MouseUp or Click turns off. An accelerator key goes straight
 * to Click without any mouse state.
 */
#include "controls/kiv_fancy_button.h"

#include "platform/toolkit/dialog_char.h"

#include <algorithm>
#include <climits>

bool MousePressedInside = false;

namespace {

// Brings a sum worked out in long long back to int, stopping at the int limits instead of
// wrapping.
int Saturated(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace

TKivFancyButton::TKivFancyButton(QObject* owner)
    : TGraphicControl(owner), glyph_(std::make_unique<TBitmap>()) {
    SetControlStyle(csCaptureMouse | csClickEvents | csSetCaption);
    SetEnabled(true);
    SetHeight(25);
    SetVisible(true);
    SetWidth(97);
}

TKivFancyButton::~TKivFancyButton() = default;

void TKivFancyButton::SetButtonColor(TColor color) {
    // An unchanged value returns early, which saves a repaint.
    if (color == buttonColor_)
        return;
    buttonColor_ = color;
    Invalidate();
}

void TKivFancyButton::SetFrameColor(TColor color) {
    if (color == frameColor_)
        return;
    frameColor_ = color;
    Invalidate();
}

void TKivFancyButton::SetTransparentColor(TColor color) {
    if (color == transparentColor_)
        return;
    transparentColor_ = color;
    Invalidate();
}

void TKivFancyButton::SetGlyphLayout(TBmpLayout layout) {
    if (layout == glyphLayout_)
        return;
    glyphLayout_ = layout;
    Invalidate();
}

void TKivFancyButton::SetShape(TShape shape) {
    if (shape == shape_)
        return;
    shape_ = shape;
    Invalidate();
}

void TKivFancyButton::SetTextStyle(TTextStyle style) {
    if (style == textStyle_)
        return;
    textStyle_ = style;
    Invalidate();
}

void TKivFancyButton::SetGlyphsNum(std::uint8_t count) {
    // 0 becomes 1 and 7 becomes 3. The lower bound matters because painting divides the strip's
    // width by this number.
    glyphsNum_ = std::clamp<std::uint8_t>(count, 1, 3);
    Invalidate();
}

void TKivFancyButton::SetGlyphSpace(int space) {
    glyphSpace_ = std::max(space, 0);
    Invalidate();
}

void TKivFancyButton::SetFrameWidth(int width) {
    // On a 97 x 25 button the upper bound is 25 / 2 = 12, so 40 becomes 12 and 2 becomes 4. On one
    // only 6 pixels high the bound is 3, and it wins over the minimum of 4.
    const int smaller = std::min(Width(), Height());
    frameWidth_ = std::max(width, 4);
    frameWidth_ = std::min(frameWidth_, smaller / 2);
    Invalidate();
}

void TKivFancyButton::SetCornerRadius(int radius) {
    // On a 97 x 25 button 40 becomes 25 and 1 becomes 3. A side of 0 gives radius 0, for which
    // CreateShapeRegion makes a plain rectangle.
    const int smaller = std::min(Width(), Height());
    cornerRadius_ = std::max(radius, 3);
    cornerRadius_ = std::min(cornerRadius_, smaller);
    Invalidate();
}

void TKivFancyButton::SetGlyph(const TBitmap* glyph) {
    glyph_->Assign(glyph);
    // The picked colour replaces clNone, so a later glyph keeps it unless clNone is set again.
    if (transparentColor_ == clNone)
        transparentColor_ = glyph_->Pixel(0, glyph_->Height() - 1);
    Invalidate();
}

void TKivFancyButton::WndProc(TMessage& message) {
    switch (message.Msg) {
    case CM_ENABLEDCHANGED:
        HandleEnabledChanged(message);
        return;
    case CM_TEXTCHANGED:
        HandleTextChanged(message);
        return;
    case CM_DIALOGCHAR:
        HandleDialogChar(message);
        return;
    case WM_PAINT:
        HandlePaint(message);
        return;
    default:
        TGraphicControl::WndProc(message);
    }
}

void TKivFancyButton::HandleEnabledChanged(TMessage& message) {
    // The inherited handling comes first, then the repaint in the new state.
    TGraphicControl::WndProc(message);
    Invalidate();
}

void TKivFancyButton::HandleTextChanged(TMessage&) {
    Invalidate();
}

void TKivFancyButton::HandleDialogChar(TMessage& message) {
    const QByteArray caption = Caption();
    // Result 1 reports the key as taken, and the inherited handler is skipped. A disabled button
    // passes its own accelerator on like any other key.
    if (IsAccel(static_cast<char16_t>(message.WParam), caption) && Enabled()) {
        Click();
        message.Result = 1;
        return;
    }
    TGraphicControl::WndProc(message);
}

void TKivFancyButton::HandlePaint(TMessage& message) {
    TGraphicControl::WndProc(message);
    // The size limit is applied after the inherited paint handling, so an oversized button shrinks
    // to 2000 once it has been painted.
    if (Width() > 2000)
        SetWidth(2000);
    if (Height() > 2000)
        SetHeight(2000);
}

void TKivFancyButton::Click() {
    // Reset before the inherited Click, so the flag is already down while that runs.
    pressedLook_ = false;
    Invalidate();
    TGraphicControl::Click();
}

void TKivFancyButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseDown(button, shift, x, y);
    if (button == mbRight)
        return;
    CreateShapeRegion();
    const TGdiObjectScope scope(shapeRegion_);
    // A press in the control's rectangle but outside a rounded corner does not give the pressed
    // look.
    if (PtInRegion(shapeRegion_, x, y)) {
        MousePressedInside = true;
        pressedLook_ = true;
        Invalidate();
    } else {
        MousePressedInside = false;
    }
}

void TKivFancyButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseUp(button, shift, x, y);
    if (button != mbRight && MousePressedInside) {
        pressedLook_ = false;
        Invalidate();
    }
}

void TKivFancyButton::CreateShapeRegion() {
    const int w = Width();
    const int h = Height();
    switch (shape_) {
    case shCapsule: {
        // The corner ellipse is as wide as the smaller side: 97 x 25 gives 25, which makes the two
        // ends half circles.
        const int d = std::min(w, h);
        shapeRegion_ = CreateRoundRectRgn(0, 0, w, h, d, d);
        break;
    }
    case shOval:
        shapeRegion_ = CreateEllipticRgn(0, 0, w, h);
        break;
    case shRectangle: {
        // CreateRoundRectRgn takes the full width and height of the corner ellipse, so radius 10
        // is passed as 20.
        const int d = Saturated(2LL * cornerRadius_);
        shapeRegion_ = cornerRadius_ != 0
                           ? CreateRoundRectRgn(0, 0, w, h, d, d)
                           : CreateRectRgn(0, 0, Saturated(w - 1LL), Saturated(h - 1LL));
        break;
    }
    }
}
