#pragma once

#include "platform/graphics/bitmap.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/font.h"
#include "platform/graphics/rect.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <vector>

class QPainter;

// Drawing on a device through a painter that the owner lends for one paint.
class TCanvas {
public:
    TCanvas() = default;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    ~TCanvas() { EndPaint(); }

    void BeginPaint(QPainter* painter);
    void EndPaint();
    QPainter* Painter() const { return painter_; }

    // The device context of the current paint, with the canvas's font and brush selected
    // into it; 0 when the canvas is not painting.
    HDC Handle();
    // Draws through a device context made elsewhere; 0 detaches the canvas.
    void SetHandle(HDC dc);

    void FillRect(const TRect& rect);
    // Draws 8-bit text on one line from its top-left corner, on the brush colour unless
    // the brush is clear. Only what can reach the painter's clip is converted and drawn.
    void TextOut(int x, int y, const QByteArray& text);
    int TextWidth(const QByteArray& text) const;
    // The height of a line in the canvas font, whatever the text: measured once per font.
    int TextHeight(const QByteArray& text) const;
    // Copies the source part of the bitmap into dest, scaled to fit; the pixels of the
    // transparent colour take the brush's colour instead, or stay unpainted under a clear brush.
    void BrushCopy(const TRect& dest, const TBitmap& bitmap, const TRect& source, TColor color);

    TFont Font;
    TBrush Brush;

private:
    // The last font measured by TextHeight and its line height.
    struct LineHeight {
        QByteArray name;
        int height = 0;
        TFontStyles style = 0;
        int pixels = -1;
    };

    // A text that TextOut laid out, with the font and direction it was laid out in: its
    // background's width, and the line that draws it. There is no line where one line would not
    // hold the whole text (a line or paragraph separator ends a line), nor draw it as the painter
    // draws it on one line.
    struct ShapedText {
        QByteArray name;
        int height = 0;
        TFontStyles style = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QString text;
        int pixels = 0;
        int ascent = 0;
        int lineHeight = 0;
        std::unique_ptr<QTextLayout> layout;
    };
    const ShapedText& Shaped(const QString& shown);

    QPainter* painter_ = nullptr;
    HDC dc_ = 0;
    bool ownsDc_ = false;
    mutable LineHeight lineHeight_;
    // The latest texts TextOut laid out: a list draws the same rows again at every scroll and
    // selection, and each drawing of a text not laid out shapes the whole of it.
    std::vector<ShapedText> shaped_;
    std::size_t nextShaped_ = 0;
};

// The display form of 8-bit text: UTF-8, invalid bytes shown as replacement characters.
QString DisplayText(QByteArrayView text);
