#pragma once

#include "platform/graphics/colors.h"
#include "platform/graphics/font.h"
#include "platform/toolkit/char_widths.h"
#include "platform/toolkit/strings.h"
#include "platform/toolkit/text_wrap.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QByteArray>
#include <QTimer>

#include <memory>
#include <vector>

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
// exactly as given; an edit by the user changes only the bytes of what it edits. Only CR LF
// breaks a line; a lone CR or LF is a character of its line. It lays out only the lines on
// screen, and finds where the others wrap a slice at a time while the event loop is idle,
// so that no event costs more with a larger text.
class TMemo : public QAbstractScrollArea {
public:
    explicit TMemo(QWidget* parent = nullptr);

    QByteArray Text() const { return text_; }
    void SetText(const QByteArray& text);
    void Clear() { SetText({}); }
    TStrings& Lines() { return lines_; }
    // The lines it shows now: each line of its text wrapped at its present width, an empty
    // last line not counted. A line is read up to its first maxLength characters; an index
    // beyond the end reads as an empty line.
    int DisplayedLineCount() const;
    QByteArray DisplayedLine(int index, int maxLength) const;
    // The displayed line at the top of the view.
    int TopLine() const;

    // The selection and the caret as byte offsets into the text; the caret stands at one end
    // of the selection.
    qsizetype SelStart() const { return std::min(caret_, anchor_); }
    qsizetype SelLength() const { return std::abs(caret_ - anchor_); }
    qsizetype Caret() const { return caret_; }
    // The caret at the offset (moved back to a character's start), nothing selected.
    void SetCaret(qsizetype offset);
    void SelectAll();
    void Undo();
    void Redo();

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // Whether Tab types a tab; otherwise Tab and Shift+Tab move the focus.
    bool WantTabs() const { return wantTabs_; }
    void SetWantTabs(bool wantTabs) { wantTabs_ = wantTabs; }
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool Bordered() const { return frameShape() != QFrame::NoFrame; }
    void SetBordered(bool bordered);

    TFont Font;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    // The view follows the scroll bar by lines, never by moving pixels.
    void scrollContentsBy(int, int) override { viewport()->update(); }

private:
    friend class TMemoStrings;
    struct Edit {
        qsizetype position;
        QByteArray removed;
        QByteArray added;
    };
    // One displayed line on screen: where it starts, where its characters end, and where
    // the next one starts (-1 after the last).
    struct ScreenLine {
        qsizetype start;
        qsizetype end;
        qsizetype next;
    };

    // Appends bytes at the end, the caret after them.
    void Append(const QByteArray& bytes);
    // Puts the bytes in place of the range, as the user's edit.
    void Replace(qsizetype from, qsizetype to, const QByteArray& bytes, bool typing = false);
    void Splice(qsizetype position, qsizetype removed, const QByteArray& added);
    void Typed(const QString& text);
    void DeleteSelection();
    void CopySelection() const;
    void Paste();

    void MoveCaret(qsizetype offset, bool select);
    qsizetype CharAfter(qsizetype offset) const;
    qsizetype CharBefore(qsizetype offset) const;
    qsizetype WordAfter(qsizetype offset) const;
    qsizetype WordBefore(qsizetype offset) const;
    // The offset a line up or down from the caret, keeping its column.
    qsizetype LinesAway(int lines);

    std::vector<ScreenLine> ScreenLines() const;
    ScreenLine LineAt(qsizetype start) const;
    qreal XOf(const ScreenLine& line, qsizetype offset) const;
    qsizetype OffsetAtX(const ScreenLine& line, qreal x) const;
    qsizetype OffsetAt(QPoint point);
    QRect CaretRect() const;
    // Whether the caret belongs to the line: a soft break's offset belongs to the next one.
    bool Holds(const ScreenLine& line, qsizetype offset) const;

    int FullLines() const;
    qreal WrapWidth() const;
    void ScrollToLine(int line);
    void ScrollCaretIntoView();
    // Keeps the top of the view on a line start once the lines there are known again.
    void SnapTop();
    void UpdateScrollBar();
    void StartWrapping();
    void WrapSlice();
    void ApplyFont();
    void RestartBlink();

    TMemoStrings lines_;
    TColor color_ = clWindow;
    QByteArray text_;
    // The CR LF pairs in text_, kept with it so that counting lines costs nothing.
    qsizetype lineBreaks_ = 0;
    std::unique_ptr<CharWidths> widths_;
    mutable TextWrap wrap_;
    QTimer wrapping_;
    int lineHeight_ = 1;
    qsizetype top_ = 0;
    qsizetype caret_ = 0;
    qsizetype anchor_ = 0;
    // The caret's x that up and down keep, while they move it.
    qreal goalX_ = -1;
    // The caret is to be scrolled into view once the lines up to it are known.
    bool followCaret_ = false;
    bool settingScrollBar_ = false;
    bool selecting_ = false;
    bool caretShown_ = false;
    QBasicTimer blink_;
    std::vector<Edit> undo_;
    std::vector<Edit> redo_;
    bool typing_ = false;
    bool readOnly_ = false;
    bool wantTabs_ = false;
};
