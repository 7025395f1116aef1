#pragma once

#include "platform/graphics/colors.h"
#include "platform/system/gdi_objects.h"

enum class TBrushStyle { bsSolid, bsClear };

class TBrush {
public:
    TBrush() = default;
    // A copy paints alike but makes its own handle.
    TBrush(const TBrush& other) : color_(other.color_), style_(other.style_) {}
    TBrush& operator=(const TBrush& other) {
        if (this != &other) {
            ReleaseHandle();
            color_ = other.color_;
            style_ = other.style_;
        }
        return *this;
    }
    ~TBrush() { ReleaseHandle(); }

    TColor Color() const { return color_; }
    // Giving a clear brush a colour makes it solid.
    void SetColor(TColor color) {
        ReleaseHandle();
        color_ = color;
        if (style_ == TBrushStyle::bsClear)
            style_ = TBrushStyle::bsSolid;
    }
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle style) {
        ReleaseHandle();
        style_ = style;
    }

    // The brush as a graphic object, made at first use from the colour's current RGB value
    // and kept until the brush changes; a clear brush is the hollow stock brush.
    HBRUSH Handle() {
        if (!handle_)
            handle_ = style_ == TBrushStyle::bsClear
                          ? GetStockObject(NULL_BRUSH)
                          : CreateSolidBrush(static_cast<COLORREF>(ColorToRGB(color_)));
        return handle_;
    }

private:
    void ReleaseHandle() {
        if (handle_)
            DeleteObject(handle_);
        handle_ = 0;
    }

    TColor color_ = clWhite;
    TBrushStyle style_ = TBrushStyle::bsSolid;
    HBRUSH handle_ = 0;
};
