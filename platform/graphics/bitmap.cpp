#include "platform/graphics/bitmap.h"

void TBitmap::Assign(const TBitmap* source) {
    image_ = source ? source->image_ : QImage();
}

void TBitmap::SetImage(const QImage& image) {
    image_ = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
}

TColor TBitmap::Pixel(int x, int y) const {
    if (!image_.valid(x, y))
        return CLR_INVALID;
    return FromQColor(image_.pixelColor(x, y));
}
