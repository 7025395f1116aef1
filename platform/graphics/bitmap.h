#pragma once

#include "platform/graphics/colors.h"

#include <QImage>

// The desktop's invalid colour: what a pixel read outside a bitmap gives.
constexpr TColor CLR_INVALID = -1;

// A picture held as RGB pixels.
class TBitmap {
public:
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Empty() const { return image_.isNull(); }

    // Takes a copy of the source's picture; nil empties the bitmap.
    void Assign(const TBitmap* source);
    const QImage& Image() const { return image_; }
    void SetImage(const QImage& image);

    // The colour of one pixel, CLR_INVALID outside the picture.
    TColor Pixel(int x, int y) const;

private:
    QImage image_;
};
