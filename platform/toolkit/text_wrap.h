#pragma once

#include "platform/toolkit/char_widths.h"

#include <QByteArray>

#include <vector>

// Where the displayed lines of a text start when it is word-wrapped at a width: a line ends
// at CR LF, after the last blank that fits, or inside a word too long for a line. A lone CR
// or LF is a character of its line. The starts are found from the top down, as far as they
// are asked for, so that a huge text costs only what has been laid out of it.
class TextWrap {
public:
    TextWrap(const QByteArray& text, CharWidths& widths) : text_(text), widths_(&widths) {}

    void SetWidths(CharWidths& widths);
    void SetWidth(qreal width);
    qreal Width() const { return width_; }
    // Everything is to be found again: the whole text changed.
    void Reset();
    // The text changed at `position`: `removed` bytes gave way to `added` ones. Finds the
    // lines again from the line before the change until they meet the old ones, at most
    // about `budget` bytes past the change; the rest is then to be found again.
    void Edited(qsizetype position, qsizetype removed, qsizetype added, qsizetype budget);

    bool Complete() const { return complete_; }
    // The lines found so far; the last one's end is not known while incomplete.
    int KnownLines() const { return static_cast<int>(starts_.size()); }
    qsizetype KnownEnd() const { return starts_.back(); }
    // Finds lines until the line holding `offset` is known.
    void WrapTo(qsizetype offset);
    void WrapLines(int count);
    // Finds lines for about the given time; true once every line is known.
    bool WrapFor(qint64 milliseconds);

    qsizetype LineStart(int index) const { return starts_[static_cast<size_t>(index)]; }
    // The line holding `offset`, which must be known (a soft break's offset is its next line).
    int LineOf(qsizetype offset) const;
    // The line count when complete, else a guess from the average line so far.
    int EstimatedLines() const;

    // The start of the line after the one that starts at `start`, -1 for the last line.
    qsizetype NextStart(qsizetype start) const;
    // Where the characters of the line that starts at `start` end: before its CR LF.
    qsizetype ContentEnd(qsizetype start, qsizetype next) const;

private:
    bool Step();

    const QByteArray& text_;
    CharWidths* widths_;
    qreal width_ = 0;
    std::vector<qsizetype> starts_{0};
    bool complete_ = false;
};
