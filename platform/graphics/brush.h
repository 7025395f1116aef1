#pragma once

#include "platform/graphics/colors.h"

enum class TBrushStyle { bsSolid, bsClear };

class TBrush {
public:
    TColor Color() const { return color_; }
    // Giving a clear brush a colour makes it solid.
    void SetColor(TColor color) {
        color_ = color;
        if (style_ == TBrushStyle::bsClear)
            style_ = TBrushStyle::bsSolid;
    }
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle style) { style_ = style; }

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = TBrushStyle::bsSolid;
};
