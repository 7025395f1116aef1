/*
 * Turns a glyph image into the button's icon by colour-keying a copy, while Glyph keeps returning
 * the image as it was given.
 */
#include "platform/toolkit/bit_btn.h"

#include <QIcon>
#include <QPixmap>

TBitBtn::TBitBtn(QWidget* parent) : TButton(parent) {
    setIconSize(QSize(16, 16));
}

void TBitBtn::SetGlyph(const QImage& glyph) {
    glyph_ = glyph;
    setIcon(QIcon(QPixmap::fromImage(TransparentGlyph(glyph))));
}

QImage TransparentGlyph(const QImage& glyph) {
    if (glyph.isNull())
        return glyph;
    // ARGB32 stores 32 bits a pixel, which the QRgb row access below relies on.
    QImage result = glyph.convertToFormat(QImage::Format_ARGB32);
    // Rows count from the top, so a 16 x 16 glyph takes its key from pixel (0, 15).
    const QRgb key = result.pixel(0, result.height() - 1);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return result;
}
