#pragma once

#include "platform/toolkit/button.h"

#include <QImage>

// A push button with a 16 x 16 glyph left of its caption; the glyph's bottom-left pixel
// gives the colour drawn transparent.
class TBitBtn : public TButton {
public:
    explicit TBitBtn(QWidget* parent = nullptr);

    void SetGlyph(const QImage& glyph);
    const QImage& Glyph() const { return glyph_; }

private:
    QImage glyph_;
};

// The glyph with every pixel of its bottom-left pixel's colour made transparent.
QImage TransparentGlyph(const QImage& glyph);
