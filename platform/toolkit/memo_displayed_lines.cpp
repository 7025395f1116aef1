#include "platform/toolkit/memo.h"

#include "platform/graphics/canvas.h"

int TMemo::DisplayedLineCount() const {
    wrap_.SetWidth(WrapWidth());
    wrap_.WrapTo(text_.size());
    const int count = wrap_.KnownLines();
    const bool lastEmpty = wrap_.LineStart(count - 1) == text_.size();
    return lastEmpty ? count - 1 : count;
}

QByteArray TMemo::DisplayedLine(int index, int maxLength) const {
    if (index < 0)
        return {};
    wrap_.SetWidth(WrapWidth());
    wrap_.WrapLines(index + 2);
    if (index >= wrap_.KnownLines())
        return {};
    const qsizetype start = wrap_.LineStart(index);
    const qsizetype next = index + 1 < wrap_.KnownLines() ? wrap_.LineStart(index + 1) : -1;
    QString shown = DisplayText(text_.mid(start, wrap_.ContentEnd(start, next) - start));
    shown.truncate(maxLength);
    if (shown.size() == maxLength && maxLength > 0 && shown.back().isHighSurrogate())
        shown.chop(1);
    return shown.toUtf8();
}
