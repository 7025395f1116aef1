#pragma once

#include "platform/graphics/bitmap.h"
#include "platform/system/gdi_objects.h"
#include "platform/toolkit/graphic_control.h"

#include <cstdint>
#include <memory>

enum TShape : std::uint8_t { shCapsule, shOval, shRectangle };
enum TTextStyle : std::uint8_t { txNone, txLowered, txRaised, txShadowed };
enum TBmpLayout : std::uint8_t { lyLeft, lyTop, lyRight, lyBottom, lyCenter };

// Where the current paint puts the glyph and the caption; one set for all buttons.
extern int GlyphX;
extern int GlyphY;
extern int TextX;
extern int TextY;
// Whether the latest press on any button, with any mouse button but the right one, fell
// inside that button's outline. No release clears it.
extern bool MousePressedInside;

// The frame's ring count: its width rounded up to even.
int FrameRingCount(int frameWidth);
// Ring i of n, from the frame colour at the outside toward the button colour along a
// quarter circle; both colours as RGB.
TColor FrameRingColor(TColor frameRgb, TColor buttonRgb, int rings, int ring);
// Which image of the glyph strip the state shows.
int GlyphImageIndex(bool pressed, bool enabled, int glyphsNum);
// Sets GlyphX, GlyphY, TextX and TextY from the control's size W x H, one image's size
// IW x GH, the space S and the caption's size TW x TH.
void PlaceGlyphAndCaption(TBmpLayout layout, int W, int H, int IW, int GH, int S, int TW, int TH);

// A windowless push button: a capsule, oval or rounded-rectangle outline around a
// colour-gradient frame, with one image of a glyph strip and a caption with a relief effect.
class TKivFancyButton : public TGraphicControl {
public:
    explicit TKivFancyButton(QObject* owner);
    ~TKivFancyButton() override;

    TColor ButtonColor() const { return buttonColor_; }
    void SetButtonColor(TColor color);
    TColor FrameColor() const { return frameColor_; }
    void SetFrameColor(TColor color);
    // Clamped to 4 .. min(Width, Height) div 2 at the time of the write, the upper bound last.
    int FrameWidth() const { return frameWidth_; }
    void SetFrameWidth(int width);
    // Clamped to 3 .. min(Width, Height) at the time of the write, the upper bound last.
    int CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(int radius);
    TShape Shape() const { return shape_; }
    void SetShape(TShape shape);
    TTextStyle TextStyle() const { return textStyle_; }
    void SetTextStyle(TTextStyle style);
    // The button's own bitmap; changing it in place repaints nothing.
    TBitmap* Glyph() const { return glyph_.get(); }
    // Copies the bitmap (nil empties the glyph); with TransparentColor clNone, the glyph's
    // bottom-left pixel becomes the transparent colour.
    void SetGlyph(const TBitmap* glyph);
    TBmpLayout GlyphLayout() const { return glyphLayout_; }
    void SetGlyphLayout(TBmpLayout layout);
    // Held at 1 to 3.
    std::uint8_t GlyphsNum() const { return glyphsNum_; }
    void SetGlyphsNum(std::uint8_t count);
    // Never negative.
    int GlyphSpace() const { return glyphSpace_; }
    void SetGlyphSpace(int space);
    TColor TransparentColor() const { return transparentColor_; }
    void SetTransparentColor(TColor color);

    bool PressedLook() const { return pressedLook_; }
    int ImageWidth() const { return imageWidth_; }

protected:
    void WndProc(TMessage& message) override;
    void Click() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void Paint() override;

private:
    void HandleEnabledChanged(TMessage& message);
    void HandleTextChanged(TMessage& message);
    void HandleDialogChar(TMessage& message);
    void HandlePaint(TMessage& message);

    // Makes the outline region into ShapeRegion; whoever asks deletes it before returning.
    void CreateShapeRegion();
    void DrawFrame();
    void CalcLayout();
    void DrawGlyph();
    void DrawCaption();

    TColor buttonColor_ = clBtnFace;
    bool pressedLook_ = false;
    TColor frameColor_ = clGray;
    int frameWidth_ = 6;
    int cornerRadius_ = 10;
    HRGN shapeRegion_ = 0;
    TShape shape_ = shRectangle;
    TColor savedFontColor_ = 0;
    TTextStyle textStyle_ = txRaised;
    std::unique_ptr<TBitmap> glyph_;
    std::uint8_t glyphsNum_ = 1;
    int glyphSpace_ = 0;
    TBmpLayout glyphLayout_ = lyLeft;
    int imageWidth_ = 0;
    TColor transparentColor_ = 0;
};
