/*
 * Lays text out on printer pages as one running position. Write cuts the text at control
 * characters and passes the runs between them to Draw, which breaks a run wherever the line is
 * full; tabs and breaks only move x_ and y_. Rewrite has to come first, since it opens the
 * document and reads the page size that wrapping and page breaks depend on, and CloseFile ends the
 * document.
 */
#include "platform/toolkit/printer_text.h"

#include "platform/graphics/canvas.h"

#include <algorithm>

namespace {
constexpr QChar Tab(u'\t');
constexpr QChar LineFeed(u'\n');
constexpr QChar FormFeed(u'\f');
constexpr QChar CarriageReturn(u'\r');

bool IsControl(QChar c) {
    return c == Tab || c == LineFeed || c == FormFeed || c == CarriageReturn;
}

// The length of the longest beginning of the text that fits into the room, never ending
// inside a character.
qsizetype LongestFit(const QString& text, int room, const QFontMetrics& metrics) {
    // Halves the gap between a length that fits and one that does not, so the whole text must
    // already be known to be too wide. With 10 units of which 6 fit, middle is 5, 7, then 6, and
    // the result is 6.
    qsizetype fits = 0;
    qsizetype fails = text.size();
    while (fails - fits > 1) {
        const qsizetype middle = (fits + fails) / 2;
        if (metrics.horizontalAdvance(text.left(middle)) <= room)
            fits = middle;
        else
            fails = middle;
    }
    if (fits > 0 && text[fits - 1].isHighSurrogate())
        --fits;
    return fits;
}

// Counts UTF-16 units, 2 for a surrogate pair; the text must not be empty.
qsizetype FirstCharacter(const QString& text) {
    return text.size() > 1 && text[0].isHighSurrogate() ? 2 : 1;
}
} // namespace

void TPrinterTextFile::Rewrite() {
    printer_.BeginDoc();
    pageWidth_ = printer_.PageWidth();
    pageHeight_ = printer_.PageHeight();
    x_ = 0;
    y_ = 0;
    lineHeight_ = 0;
}

void TPrinterTextFile::Write(const QByteArray& text) {
    const QString shown = DisplayText(text);
    qsizetype start = 0;
    // Goes one step past the end so that a last run without a control character after it is drawn
    // too.
    for (qsizetype i = 0; i <= shown.size(); ++i) {
        if (i < shown.size() && !IsControl(shown[i]))
            continue;
        if (i > start)
            Draw(shown.mid(start, i - start));
        start = i + 1;
        if (i == shown.size())
            break;
        if (shown[i] == Tab)
            TabOut();
        else if (shown[i] == LineFeed)
            NewLine();
        else if (shown[i] == FormFeed)
            NewPage();
    }
}

void TPrinterTextFile::Writeln(const QByteArray& line) {
    Write(line);
    NewLine();
}

void TPrinterTextFile::CloseFile() {
    printer_.EndDoc();
}

void TPrinterTextFile::Draw(QString text) {
    const QFontMetrics metrics = printer_.Metrics();
    while (!text.isEmpty()) {
        const int room = pageWidth_ - x_;
        qsizetype fits = text.size();
        if (metrics.horizontalAdvance(text) > room)
            fits = LongestFit(text, room, metrics);
        // A character wider than the whole line is printed alone, so the text still ends.
        if (fits == 0 && x_ == 0)
            fits = FirstCharacter(text);
        // When nothing fits behind text already on the line, this step is skipped and the new line
        // below gives the next pass the full width.
        if (fits > 0) {
            const QString part = text.left(fits);
            printer_.TextOut(x_, y_, part);
            x_ += metrics.horizontalAdvance(part);
            lineHeight_ = metrics.height() + 2;
            text.remove(0, fits);
        }
        if (!text.isEmpty())
            NewLine();
    }
}

void TPrinterTextFile::TabOut() {
    // At least 1, because the next line divides by it.
    const int stop = std::max(1, 8 * printer_.Metrics().averageCharWidth());
    // With stops 80 apart, x 0 goes to 80 and x 80 to 160; x 79 also goes to 160, as the added 1
    // counts it as having reached the stop.
    const int next = ((x_ + 1) / stop + 1) * stop;
    if (next > pageWidth_)
        NewLine();
    else
        x_ = next;
}

void TPrinterTextFile::NewLine() {
    const int ended = lineHeight_ > 0 ? lineHeight_ : printer_.Metrics().height();
    x_ = 0;
    y_ += ended;
    // Uses the height of the line just ended, so lineHeight_ is cleared only afterwards. With a
    // page of 1000 and lines of 20, a new page starts once y_ passes 960.
    if (y_ > pageHeight_ - 2 * lineHeight_)
        NewPage();
    lineHeight_ = 0;
}

void TPrinterTextFile::NewPage() {
    printer_.NewPage();
    x_ = 0;
    y_ = 0;
    lineHeight_ = 0;
}
