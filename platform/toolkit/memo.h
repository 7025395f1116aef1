#pragma once

#include "platform/graphics/colors.h"
#include "platform/graphics/font.h"
#include "platform/toolkit/strings.h"

#include <QByteArray>
#include <QPlainTextEdit>

class TMemo;

// A memo's text seen as lines: its text split at CR LF, a last empty line not counted.
class TMemoStrings : public TStrings {
public:
    explicit TMemoStrings(TMemo& memo) : memo_(memo) {}

    QByteArray Get(int index) const override;
    int GetCount() const override;
    // Inserting after the last line appends by the memo's rule, as Add does.
    void Insert(int index, const QByteArray& line) override;
    void Delete(int index) override;
    void Clear() override;
    // When the text is empty or ends with a line break: the line and CR LF; otherwise
    // CR LF and the line, with no break after it.
    int Add(const QByteArray& line) override;
    // The memo's whole text, as held.
    QByteArray Text() const override;

private:
    TMemo& memo_;
};

// A multi-line, word-wrapped text. Its whole text is bytes: lines joined by CR LF, kept
// exactly as given; an edit by the user changes only the bytes of what it edits.
class TMemo : public QPlainTextEdit {
public:
    explicit TMemo(QWidget* parent = nullptr);

    QByteArray Text() const;
    void SetText(const QByteArray& text);
    void Clear() { SetText({}); }
    TStrings& Lines() { return lines_; }
    // The lines it shows now: each line of its text wrapped at its present width, an empty
    // last line not counted. A line is read up to its first maxLength characters; an index
    // beyond the end reads as an empty line.
    int DisplayedLineCount() const;
    QByteArray DisplayedLine(int index, int maxLength) const;

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool Bordered() const { return frameShape() != QFrame::NoFrame; }
    void SetBordered(bool bordered);

    TFont Font;

protected:
    void showEvent(QShowEvent* event) override;
    // Shift+Enter breaks the line as Enter does, so typed text holds no soft breaks.
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab move the focus along the window's tab order; no tab is typed.
    bool focusNextPrevChild(bool next) override;

private:
    friend class TMemoStrings;
    // Hidden on purpose, as a working buffer: the memo keeps its bytes only, and makes its
    // display text when it is shown.
    bool Buffering() const;
    // Splices an edit by the user into the held bytes.
    void Edited(int position, int removed, int added);
    // True when the text is empty or ends with a line break.
    bool AtLineStart() const;
    // Appends the two pieces at the end, the caret after them.
    void Append(QByteArrayView first, QByteArrayView second);
    void ApplyFont();

    TMemoStrings lines_;
    TColor color_ = clWindow;
    mutable QByteArray text_;
    // The CR LF pairs in text_, kept with it so that counting lines costs nothing.
    mutable qsizetype lineBreaks_ = 0;
    mutable bool textCurrent_ = true;
    bool displayStale_ = false;
    bool settingText_ = false;
};
