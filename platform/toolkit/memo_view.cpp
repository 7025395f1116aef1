#include "platform/toolkit/memo.h"

#include "platform/toolkit/utf8_chars.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {
constexpr int Margin = 4;

// A displayed line as it is drawn, with the byte offset of each of its display units and
// of its end.
struct ShownLine {
    QString text;
    std::vector<qsizetype> offsets;

    int IndexOf(qsizetype offset) const {
        const auto at = std::lower_bound(offsets.begin(), offsets.end(), offset);
        return static_cast<int>(at - offsets.begin());
    }
};

ShownLine Shown(const QByteArray& text, qsizetype start, qsizetype end) {
    ShownLine line;
    line.text.reserve(end - start);
    line.offsets.reserve(static_cast<size_t>(end - start + 1));
    const char* bytes = text.constData();
    for (qsizetype at = start; at < end;) {
        const Utf8Char c = Utf8CharAt(bytes, text.size(), at);
        const char32_t shown = ShownChar(c.code);
        if (QChar::requiresSurrogates(shown)) {
            line.text += QChar(QChar::highSurrogate(shown));
            line.text += QChar(QChar::lowSurrogate(shown));
            line.offsets.push_back(at);
        } else {
            line.text += QChar(static_cast<char16_t>(shown));
        }
        line.offsets.push_back(at);
        at += c.length;
    }
    line.offsets.push_back(end);
    return line;
}

void LayOut(QTextLayout& layout) {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(TabStop);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setPosition({0, 0});
    layout.endLayout();
}
} // namespace

TMemo::ScreenLine TMemo::LineAt(qsizetype start) const {
    const qsizetype next = wrap_.NextStart(start);
    return {start, wrap_.ContentEnd(start, next), next};
}

std::vector<TMemo::ScreenLine> TMemo::ScreenLines() const {
    std::vector<ScreenLine> lines;
    const int count = (viewport()->height() - Margin) / lineHeight_ + 1;
    for (qsizetype start = top_; start >= 0 && static_cast<int>(lines.size()) < count;) {
        lines.push_back(LineAt(start));
        start = lines.back().next;
    }
    return lines;
}

bool TMemo::Holds(const ScreenLine& line, qsizetype offset) const {
    if (offset < line.start)
        return false;
    return line.next < 0 || offset < line.next || (offset == line.end && line.end < line.next);
}

qreal TMemo::XOf(const ScreenLine& line, qsizetype offset) const {
    const ShownLine shown = Shown(text_, line.start, line.end);
    QTextLayout layout(shown.text, font());
    LayOut(layout);
    return layout.lineAt(0).cursorToX(shown.IndexOf(offset));
}

qsizetype TMemo::OffsetAtX(const ScreenLine& line, qreal x) const {
    const ShownLine shown = Shown(text_, line.start, line.end);
    QTextLayout layout(shown.text, font());
    LayOut(layout);
    const int index = layout.lineAt(0).xToCursor(x);
    return shown.offsets[static_cast<size_t>(std::clamp(index, 0, int(shown.text.size())))];
}

qsizetype TMemo::OffsetAt(QPoint point) {
    const int row = std::max(0, (point.y() - Margin) / lineHeight_);
    ScreenLine line = LineAt(top_);
    for (int i = 0; i < row && line.next >= 0; ++i)
        line = LineAt(line.next);
    return OffsetAtX(line, point.x() - Margin);
}

QRect TMemo::CaretRect() const {
    int row = 0;
    for (const ScreenLine& line : ScreenLines()) {
        if (Holds(line, caret_))
            return QRect(Margin + static_cast<int>(XOf(line, caret_)), Margin + row * lineHeight_,
                         1, lineHeight_);
        ++row;
    }
    return {};
}

void TMemo::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QPalette& colors = palette();
    painter.setPen(colors.color(QPalette::Text));
    QTextCharFormat selected;
    selected.setBackground(colors.brush(QPalette::Highlight));
    selected.setForeground(colors.brush(QPalette::HighlightedText));
    const qsizetype from = SelStart();
    const qsizetype to = from + SelLength();
    qreal y = Margin;
    for (const ScreenLine& line : ScreenLines()) {
        const ShownLine shown = Shown(text_, line.start, line.end);
        QTextLayout layout(shown.text, font());
        LayOut(layout);
        QList<QTextLayout::FormatRange> selections;
        if (from < line.end && to > line.start) {
            const int first = shown.IndexOf(std::max(from, line.start));
            selections.append({first, shown.IndexOf(std::min(to, line.end)) - first, selected});
        }
        layout.draw(&painter, QPointF(Margin, y), selections);
        if (caretShown_ && Holds(line, caret_))
            layout.drawCursor(&painter, QPointF(Margin, y), shown.IndexOf(caret_));
        y += lineHeight_;
    }
}

void TMemo::RestartBlink() {
    if (!hasFocus())
        return;
    caretShown_ = true;
    const int flash = QApplication::cursorFlashTime();
    if (flash > 0)
        blink_.start(flash / 2, this);
    viewport()->update();
}

void TMemo::timerEvent(QTimerEvent* event) {
    if (event->timerId() != blink_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    caretShown_ = !caretShown_;
    viewport()->update(CaretRect().adjusted(-1, 0, 1, 0));
}

void TMemo::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    RestartBlink();
}

void TMemo::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    blink_.stop();
    caretShown_ = false;
    viewport()->update();
}
