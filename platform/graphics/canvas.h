#pragma once

#include "platform/graphics/brush.h"
#include "platform/graphics/font.h"
#include "platform/graphics/rect.h"

#include <QByteArray>

class QPainter;

// Drawing on a device through a painter that the owner lends for one paint.
class TCanvas {
public:
    void BeginPaint(QPainter* painter) { painter_ = painter; }
    void EndPaint() { painter_ = nullptr; }
    QPainter* Painter() const { return painter_; }

    void FillRect(const TRect& rect);
    // Draws 8-bit text on one line from its top-left corner, on the brush colour unless
    // the brush is clear. Only what can reach the painter's clip is converted and drawn.
    void TextOut(int x, int y, const QByteArray& text);
    int TextWidth(const QByteArray& text) const;
    int TextHeight(const QByteArray& text) const;

    TFont Font;
    TBrush Brush;

private:
    QPainter* painter_ = nullptr;
};

// The display form of 8-bit text: UTF-8, invalid bytes shown as replacement characters.
QString DisplayText(const QByteArray& text);
