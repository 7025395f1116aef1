#include "platform/graphics/canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

QString DisplayText(const QByteArray& text) {
    return QString::fromUtf8(text);
}

namespace {
// Line breaks are drawn as blanks on the one line, never as new lines.
QString OneLine(const QByteArray& text) {
    QString shown = DisplayText(text);
    for (QChar& c : shown)
        if (c == '\r' || c == '\n')
            c = ' ';
    return shown;
}
} // namespace

void TCanvas::FillRect(const TRect& rect) {
    if (!painter_ || Brush.Style() == TBrushStyle::bsClear)
        return;
    painter_->fillRect(rect.ToQRect(), ToQColor(Brush.Color()));
}

void TCanvas::TextOut(int x, int y, const QByteArray& text) {
    if (!painter_)
        return;
    const QFont font = Font.ToQFont();
    const QFontMetrics metrics(font);
    // Every character is at least one pixel wide, so no more bytes than the clip is wide
    // can show; a huge text costs no more than its visible part.
    const QRect clip = painter_->hasClipping()
                           ? painter_->clipBoundingRect().toAlignedRect()
                           : QRect(0, 0, painter_->device()->width(), painter_->device()->height());
    const qsizetype reach = std::max(0, clip.right() + 1 - x) + 4;
    const QByteArray visible = text.size() > reach ? text.left(reach) : text;
    const QString shown = OneLine(visible);
    painter_->save();
    painter_->setFont(font);
    if (Brush.Style() != TBrushStyle::bsClear)
        painter_->fillRect(QRect(x, y, metrics.horizontalAdvance(shown), metrics.height()),
                           ToQColor(Brush.Color()));
    painter_->setPen(ToQColor(Font.Color()));
    painter_->drawText(QPoint(x, y + metrics.ascent()), shown);
    painter_->restore();
}

int TCanvas::TextWidth(const QByteArray& text) const {
    return QFontMetrics(Font.ToQFont()).horizontalAdvance(OneLine(text));
}

int TCanvas::TextHeight(const QByteArray&) const {
    return QFontMetrics(Font.ToQFont()).height();
}
