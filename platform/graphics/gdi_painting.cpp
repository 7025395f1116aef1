#include "platform/graphics/gdi_painting.h"

#include "platform/graphics/canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

QColor ToColor(COLORREF rgb) {
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>((rgb >> 16) & 0xFF));
}

// The part of the painter's surface that a paint can reach, in its own coordinates.
QRect ReachableArea(const QPainter& painter) {
    if (painter.hasClipping())
        return painter.clipBoundingRect().toAlignedRect();
    const QRect device(0, 0, painter.device()->width(), painter.device()->height());
    return painter.transform().inverted().mapRect(device);
}

// Paints the spans of consecutive rows, each run of equal rows as one rectangle.
class RowPainter {
public:
    RowPainter(QPainter& painter, QColor color) : painter_(painter), color_(color) {}
    ~RowPainter() { Flush(); }

    void Add(int y, int rows, const std::array<TSpan, 2>& spans, int count) {
        if (count == count_ && std::equal(spans.begin(), spans.begin() + count, spans_.begin()) &&
            y == startY_ + rows_) {
            rows_ += rows;
            return;
        }
        Flush();
        spans_ = spans;
        count_ = count;
        startY_ = y;
        rows_ = rows;
    }

private:
    void Flush() {
        for (int i = 0; i < count_; ++i)
            painter_.fillRect(
                QRect(spans_[i].Left, startY_, spans_[i].Right - spans_[i].Left, rows_), color_);
        count_ = 0;
        rows_ = 0;
    }

    QPainter& painter_;
    QColor color_;
    std::array<TSpan, 2> spans_{};
    int count_ = 0;
    int startY_ = 0;
    int rows_ = 0;
};

struct PaintTarget {
    QPainter* painter = nullptr;
    const TRegion* region = nullptr;
    QColor color;
    int firstRow = 0;
    int endRow = 0;
};

// What a region paint needs, nothing when a handle names nothing. A hollow brush reaches no
// row, so it paints nothing.
std::optional<PaintTarget> Target(HDC dc, HRGN region, HBRUSH brush) {
    const TDeviceContext* context = DeviceContextOf(dc);
    const TRegion* shape = RegionOf(region);
    if (!context || !context->Painter || !shape)
        return std::nullopt;
    if (brush == GetStockObject(NULL_BRUSH))
        return PaintTarget{context->Painter, shape, QColor(), 0, 0};
    const auto color = BrushColorOf(brush);
    if (!color)
        return std::nullopt;
    const QRect area = ReachableArea(*context->Painter);
    return PaintTarget{context->Painter, shape, ToColor(*color), std::max(shape->Top(), area.top()),
                       std::min(shape->Bottom(), area.bottom() + 1)};
}

} // namespace

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush) {
    const auto target = Target(dc, region, brush);
    if (!target)
        return false;
    RowPainter rows(*target->painter, target->color);
    const TRegion& shape = *target->region;
    for (int y = target->firstRow; y < target->endRow;) {
        const int next = std::min(shape.SameRowsUntil(y), target->endRow);
        if (const auto span = shape.Row(y))
            rows.Add(y, next - y, {*span}, 1);
        y = next;
    }
    return true;
}

BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int width, int height) {
    const auto target = Target(dc, region, brush);
    if (!target)
        return false;
    RowPainter rows(*target->painter, target->color);
    const TRegion& shape = *target->region;
    for (int y = target->firstRow; y < target->endRow;) {
        // Rows whose neighbours above and below all share one span frame alike.
        const int next =
            std::clamp(shape.SameRowsUntil(y - height) - height, y + 1, target->endRow);
        const int first = y;
        const int count = next - y;
        const auto span = shape.Row(y);
        y = next;
        if (!span)
            continue;
        // A pixel is inside the frame's hole when the pixels width columns to either side
        // and height rows above and below it all belong to the region.
        const auto above = shape.Row(first - height);
        const auto below = shape.Row(first + height);
        int holeLeft = span->Left + width;
        int holeRight = span->Right - width;
        if (above && below) {
            holeLeft = std::max({holeLeft, above->Left, below->Left});
            holeRight = std::min({holeRight, above->Right, below->Right});
        }
        if (!above || !below || holeRight <= holeLeft)
            rows.Add(first, count, {*span}, 1);
        else
            rows.Add(first, count, {TSpan{span->Left, holeLeft}, TSpan{holeRight, span->Right}}, 2);
    }
    return true;
}

int DrawTextA(HDC dc, const char* text, int count, TRect* rect, UINT format) {
    const TDeviceContext* context = DeviceContextOf(dc);
    if (!context || !context->Painter || !text || !rect)
        return 0;
    const QByteArray bytes(text, count < 0 ? static_cast<qsizetype>(std::strlen(text)) : count);

    // Ampersands: each single one is dropped and marks the next character; two give one.
    QByteArray shownBytes;
    QList<qsizetype> marked;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '&' && i + 1 < bytes.size()) {
            ++i;
            if (bytes[i] != '&')
                marked.append(shownBytes.size());
        } else if (bytes[i] == '&') {
            continue;
        }
        shownBytes.append(bytes[i]);
    }

    // Line breaks do not break the one line; they show as blanks, as the canvas measures them.
    const auto oneLine = [](const QByteArray& part) {
        return DisplayText(part).replace('\r', ' ').replace('\n', ' ');
    };
    QPainter& painter = *context->Painter;
    const QFontMetrics metrics(context->Font);
    const QString shown = oneLine(shownBytes);
    const int width = metrics.horizontalAdvance(shown);
    const int x = (format & DT_CENTER) ? rect->Left + (rect->Width() - width) / 2 : rect->Left;
    const int y = rect->Top;

    painter.save();
    painter.setClipRect(rect->ToQRect(), Qt::IntersectClip);
    if (!context->TransparentBackground)
        painter.fillRect(QRect(x, y, width, metrics.height()), context->BackgroundColor);
    painter.setFont(context->Font);
    painter.setPen(context->TextColor);
    painter.drawText(QPoint(x, y + metrics.ascent()), shown);
    const int lineTop = y + metrics.ascent() + std::max(1, metrics.underlinePos());
    const int lineHeight = std::max(1, static_cast<int>(metrics.lineWidth()));
    for (const qsizetype at : marked) {
        // The marked character spans the bytes of its UTF-8 sequence.
        qsizetype end = at + 1;
        while (end < shownBytes.size() &&
               (static_cast<unsigned char>(shownBytes[end]) & 0xC0) == 0x80)
            ++end;
        const int left = metrics.horizontalAdvance(oneLine(shownBytes.left(at)));
        const int right = metrics.horizontalAdvance(oneLine(shownBytes.left(end)));
        painter.fillRect(QRect(x + left, lineTop, right - left, lineHeight), context->TextColor);
    }
    painter.restore();
    return metrics.height();
}
