#include "platform/toolkit/text_wrap.h"

#include "platform/toolkit/utf8_chars.h"

#include <QElapsedTimer>

#include <algorithm>
#include <climits>

namespace {
// A line of characters without width (combining marks alone) is cut at this length, so that
// no line costs more than a screenful to lay out.
constexpr int MaxLineChars = 4096;
} // namespace

void TextWrap::SetWidths(CharWidths& widths) {
    widths_ = &widths;
    Reset();
}

void TextWrap::SetWidth(qreal width) {
    if (width == width_)
        return;
    width_ = width;
    Reset();
}

void TextWrap::Reset() {
    starts_.assign(1, 0);
    complete_ = false;
}

qsizetype TextWrap::NextStart(qsizetype start) const {
    const char* bytes = text_.constData();
    const qsizetype size = text_.size();
    qreal x = 0;
    qsizetype afterBlank = -1;
    int chars = 0;
    for (qsizetype at = start; at < size; ++chars) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte == '\r' && at + 1 < size && bytes[at + 1] == '\n')
            return at + 2;
        if (chars >= MaxLineChars)
            return afterBlank >= 0 ? afterBlank : at;
        if (byte == ' ' || byte == '\t') {
            // Blanks never push a line over: they may stand past its end.
            x = byte == ' ' ? x + widths_->Of(' ') : widths_->AfterTab(x);
            afterBlank = ++at;
            continue;
        }
        const Utf8Char c = byte < 0x80 ? Utf8Char{1, byte} : Utf8CharAt(bytes, size, at);
        const qreal width = widths_->Of(c.code);
        if (x + width > width_ && at > start)
            return afterBlank >= 0 ? afterBlank : at;
        x += width;
        at += c.length;
    }
    return -1;
}

qsizetype TextWrap::ContentEnd(qsizetype start, qsizetype next) const {
    if (next < 0)
        return text_.size();
    const bool hard = next - start >= 2 && text_[next - 2] == '\r' && text_[next - 1] == '\n';
    return hard ? next - 2 : next;
}

bool TextWrap::Step() {
    if (complete_)
        return false;
    const qsizetype next = NextStart(starts_.back());
    if (next < 0) {
        complete_ = true;
        return false;
    }
    starts_.push_back(next);
    return true;
}

void TextWrap::WrapTo(qsizetype offset) {
    while (starts_.back() < offset && Step()) {
    }
}

void TextWrap::WrapLines(int count) {
    while (KnownLines() < count && Step()) {
    }
}

bool TextWrap::WrapFor(qint64 milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!complete_ && !clock.hasExpired(milliseconds))
        for (int i = 0; i < 64 && Step(); ++i) {
        }
    return complete_;
}

int TextWrap::LineOf(qsizetype offset) const {
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
    return static_cast<int>(after - starts_.begin()) - 1;
}

int TextWrap::EstimatedLines() const {
    const int known = KnownLines();
    if (complete_)
        return known;
    const qsizetype rest = text_.size() - KnownEnd();
    const qsizetype perLine = known > 1 ? std::max<qsizetype>(1, KnownEnd() / (known - 1)) : 80;
    return static_cast<int>(std::min<qsizetype>(known + rest / perLine + 1, INT_MAX));
}

void TextWrap::Edited(qsizetype position, qsizetype removed, qsizetype added, qsizetype budget) {
    const qsizetype delta = added - removed;
    if (!complete_ && position > KnownEnd()) {
        // Only the end of the last line found may have moved.
        if (starts_.size() > 1)
            starts_.pop_back();
        return;
    }
    // The line before the change may take in what now fits at its end.
    const int changed = LineOf(std::max<qsizetype>(position - 1, 0));
    const auto restart = static_cast<size_t>(std::max(changed - 1, 0));
    const std::vector<qsizetype> old(starts_.begin() + static_cast<qsizetype>(restart) + 1,
                                     starts_.end());
    const bool wasComplete = complete_;
    starts_.resize(restart + 1);
    complete_ = false;
    auto next = std::lower_bound(old.begin(), old.end(), position + removed);
    const qsizetype limit = position + budget;
    while (Step()) {
        const qsizetype start = starts_.back();
        if (start > limit)
            return;
        if (start < position + added)
            continue;
        const qsizetype before = start - delta;
        while (next != old.end() && *next < before)
            ++next;
        if (next == old.end() && !wasComplete)
            return;
        if (next != old.end() && *next == before) {
            // From a line that starts where one started before, the lines are as they were.
            starts_.pop_back();
            for (; next != old.end(); ++next)
                starts_.push_back(*next + delta);
            complete_ = wasComplete;
            return;
        }
    }
}
