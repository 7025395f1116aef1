#include "platform/graphics/canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

QString DisplayText(QByteArrayView text) {
    return QString::fromUtf8(text);
}

namespace {
// Line breaks are drawn as blanks on the one line, never as new lines.
QString OneLine(const QByteArray& text) {
    // Each break character becomes its own blank, so "\r\n" shows as two.
    QString shown = DisplayText(text);
    for (QChar& c : shown)
        if (c == '\r' || c == '\n')
            c = ' ';
    return shown;
}
} // namespace

void TCanvas::BeginPaint(QPainter* painter) {
    EndPaint();
    painter_ = painter;
}

void TCanvas::EndPaint() {
    // A context taken over by SetHandle is not owned and stays in the table for its maker to
    // release.
    if (ownsDc_)
        ReleasePainterDC(dc_);
    dc_ = 0;
    ownsDc_ = false;
    painter_ = nullptr;
}

HDC TCanvas::Handle() {
    if (!painter_)
        return 0;
    // The context is made once per paint, but its attributes are copied again on each call; a
    // later change to Font or Brush reaches it only through another Handle call.
    if (!dc_) {
        dc_ = CreatePainterDC(painter_);
        ownsDc_ = true;
    }
    TDeviceContext* context = DeviceContextOf(dc_);
    context->Font = Font.ToQFont();
    context->TextColor = ToQColor(Font.Color());
    context->TransparentBackground = Brush.Style() == TBrushStyle::bsClear;
    context->BackgroundColor = ToQColor(Brush.Color());
    return dc_;
}

void TCanvas::SetHandle(HDC dc) {
    EndPaint();
    // The canvas is already detached here, so an unknown handle leaves it without a painter.
    const TDeviceContext* context = DeviceContextOf(dc);
    if (!context)
        return;
    dc_ = dc;
    painter_ = context->Painter;
}

void TCanvas::BrushCopy(const TRect& dest, const TBitmap& bitmap, const TRect& source,
                        TColor color) {
    if (!painter_ || bitmap.Empty() || dest.Width() <= 0 || dest.Height() <= 0 ||
        source.Width() <= 0 || source.Height() <= 0)
        return;
    // ARGB32 stores each pixel as one 32-bit QRgb, which the row cast below relies on.
    QImage part = bitmap.Image().copy(source.ToQRect()).convertToFormat(QImage::Format_ARGB32);
    // rgb() gives an alpha of 255, so only fully opaque pixels can match the key.
    const QRgb key = ToQColor(color).rgb();
    const QRgb fill =
        Brush.Style() == TBrushStyle::bsClear ? qRgba(0, 0, 0, 0) : ToQColor(Brush.Color()).rgb();
    for (int y = 0; y < part.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = 0; x < part.width(); ++x)
            if (row[x] == key)
                row[x] = fill;
    }
    painter_->drawImage(dest.ToQRect(), part);
}

void TCanvas::FillRect(const TRect& rect) {
    if (!painter_ || Brush.Style() == TBrushStyle::bsClear)
        return;
    painter_->fillRect(rect.ToQRect(), ToQColor(Brush.Color()));
}

void TCanvas::TextOut(int x, int y, const QByteArray& text) {
    if (!painter_)
        return;
    // Every character is at least one pixel wide, so no more bytes than the clip is wide
    // can show; a huge text costs no more than its visible part.
    const QRect clip = painter_->hasClipping()
                           ? painter_->clipBoundingRect().toAlignedRect()
                           : QRect(0, 0, painter_->device()->width(), painter_->device()->height());
    const qsizetype reach = std::max(0, clip.right() + 1 - x) + 4;
    const QByteArray visible = text.size() > reach ? text.left(reach) : text;
    const ShapedText& shaped = Shaped(OneLine(visible));
    painter_->save();
    if (Brush.Style() != TBrushStyle::bsClear)
        painter_->fillRect(QRect(x, y, shaped.pixels, shaped.lineHeight), ToQColor(Brush.Color()));
    painter_->setPen(ToQColor(Font.Color()));
    if (shaped.layout) {
        // On the baseline that the painter's own drawing puts the text on.
        const qreal top = y + shaped.ascent - shaped.layout->lineAt(0).ascent();
        shaped.layout->draw(painter_, QPointF(x, top));
    } else {
        painter_->setFont(Font.ToQFont());
        painter_->drawText(QPoint(x, y + shaped.ascent), shaped.text);
    }
    painter_->restore();
}

const TCanvas::ShapedText& TCanvas::Shaped(const QString& shown) {
    constexpr std::size_t Kept = 32;
    const Qt::LayoutDirection direction = painter_->layoutDirection();
    for (const ShapedText& s : shaped_)
        if (s.text == shown && s.height == Font.Height() && s.style == Font.Style() &&
            s.direction == direction && s.name == Font.Name())
            return s;
    const QFont font = Font.ToQFont();
    const QFontMetrics metrics(font);
    ShapedText shaped{Font.Name(), Font.Height(),    Font.Style(),     direction, shown,
                      0,           metrics.ascent(), metrics.height(), nullptr};
    // A layout's line draws an underline or a strike-out across runs of several fonts unlike
    // the painter: a decorated font is drawn by the painter.
    if (!(Font.Style() & (fsUnderline | fsStrikeOut))) {
        auto layout = std::make_unique<QTextLayout>(shown, font);
        // Left from the starting point in either direction, as the painter's one line is.
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(direction);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        const QTextLine line = layout->createLine();
        layout->endLayout();
        if (line.isValid() && line.textLength() == shown.size() && layout->lineCount() == 1) {
            shaped.pixels = qRound(line.horizontalAdvance());
            shaped.layout = std::move(layout);
        }
    }
    if (!shaped.layout)
        shaped.pixels = metrics.horizontalAdvance(shown);
    const std::size_t at = shaped_.size() < Kept ? shaped_.size() : nextShaped_;
    if (at == shaped_.size())
        shaped_.push_back(std::move(shaped));
    else
        shaped_[at] = std::move(shaped);
    nextShaped_ = (at + 1) % Kept;
    return shaped_[at];
}

int TCanvas::TextWidth(const QByteArray& text) const {
    // Measures the whole text, with line breaks turned into blanks as TextOut draws them.
    return QFontMetrics(Font.ToQFont()).horizontalAdvance(OneLine(text));
}

int TCanvas::TextHeight(const QByteArray&) const {
    if (lineHeight_.pixels < 0 || lineHeight_.name != Font.Name() ||
        lineHeight_.height != Font.Height() || lineHeight_.style != Font.Style())
        lineHeight_ = {Font.Name(), Font.Height(), Font.Style(),
                       QFontMetrics(Font.ToQFont()).height()};
    return lineHeight_.pixels;
}
