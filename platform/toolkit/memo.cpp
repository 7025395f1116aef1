#include "platform/toolkit/memo.h"

#include "platform/base/large_bytes.h"
#include "platform/toolkit/widget_font.h"

#include <QEvent>
#include <QScrollBar>

#include <algorithm>
#include <cstring>

namespace {
const QByteArray LineBreak("\r\n");
// How far past an edit the lines are found again at once; the rest comes in slices.
constexpr qsizetype EditBudget = 1 << 20;
// How far the lines are found at once to bring the caret into view.
constexpr qsizetype FollowBudget = 1 << 20;
constexpr qint64 SliceMilliseconds = 5;

// Byte positions in the text, with the CR LF after the line left out of the length.
struct Line {
    qsizetype start;
    qsizetype length;
};

// The lines of a text split at CR LF; an empty last line does not count.
std::vector<Line> SplitLines(const QByteArray& text) {
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf(LineBreak, start);
        if (end < 0) {
            lines.push_back({start, text.size() - start});
            break;
        }
        lines.push_back({start, end - start});
        start = end + LineBreak.size();
    }
    return lines;
}

// The CR LF pairs wholly inside [from, to).
qsizetype BreaksIn(const QByteArray& text, qsizetype from, qsizetype to) {
    from = std::max<qsizetype>(from, 0);
    to = std::min(to, text.size());
    // From line feed to line feed: a text of tens of megabytes is counted at memchr's pace.
    qsizetype count = 0;
    const char* const end = text.constData() + to;
    for (const char* at = text.constData() + from + 1; at < end;) {
        const auto* feed = static_cast<const char*>(std::memchr(at, '\n', size_t(end - at)));
        if (!feed)
            break;
        count += feed[-1] == '\r';
        at = feed + 1;
    }
    return count;
}
} // namespace

QByteArray TMemoStrings::Get(int index) const {
    const QByteArray text = memo_.Text();
    const std::vector<Line> lines = SplitLines(text);
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return {};
    const Line& line = lines[static_cast<size_t>(index)];
    return text.mid(line.start, line.length);
}

int TMemoStrings::GetCount() const {
    const QByteArray& text = memo_.text_;
    const bool openLast = !text.isEmpty() && !text.endsWith(LineBreak);
    return static_cast<int>(memo_.lineBreaks_ + (openLast ? 1 : 0));
}

void TMemoStrings::Insert(int index, const QByteArray& line) {
    const QByteArray text = memo_.Text();
    const std::vector<Line> lines = SplitLines(text);
    const int count = static_cast<int>(lines.size());
    if (index == count) {
        Add(line);
        return;
    }
    if (index < 0 || index > count)
        return;
    QByteArray changed = text;
    changed.insert(lines[static_cast<size_t>(index)].start, line + LineBreak);
    memo_.SetText(changed);
}

void TMemoStrings::Delete(int index) {
    const QByteArray text = memo_.Text();
    const std::vector<Line> lines = SplitLines(text);
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return;
    const Line& line = lines[static_cast<size_t>(index)];
    const qsizetype end = std::min(text.size(), line.start + line.length + LineBreak.size());
    QByteArray changed = text;
    changed.remove(line.start, end - line.start);
    memo_.SetText(changed);
}

void TMemoStrings::Clear() {
    memo_.Clear();
}

int TMemoStrings::Add(const QByteArray& line) {
    const int index = GetCount();
    const QByteArray& text = memo_.text_;
    const bool atLineStart = text.isEmpty() || text.endsWith('\n') || text.endsWith('\r');
    memo_.Append(atLineStart ? Joined(line, LineBreak) : Joined(LineBreak, line));
    return index;
}

QByteArray TMemoStrings::Text() const {
    return memo_.Text();
}

TMemo::TMemo(QWidget* parent)
    : QAbstractScrollArea(parent), lines_(*this), widths_(std::make_unique<CharWidths>(font())),
      wrap_(text_, *widths_) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    wrapping_.setInterval(0);
    connect(&wrapping_, &QTimer::timeout, this, &TMemo::WrapSlice);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!settingScrollBar_)
            ScrollToLine(value);
    });
    Font.OnChange = [this] { ApplyFont(); };
    ApplyFont();
    lineHeight_ = std::max(1, QFontMetrics(font()).height());
    SetColor(color_);
}

void TMemo::SetText(const QByteArray& text) {
    text_ = text;
    lineBreaks_ = text_.count(LineBreak);
    wrap_.Reset();
    top_ = caret_ = anchor_ = 0;
    goalX_ = -1;
    followCaret_ = false;
    undo_.clear();
    redo_.clear();
    typing_ = false;
    StartWrapping();
    UpdateScrollBar();
    viewport()->update();
}

void TMemo::Append(const QByteArray& bytes) {
    const qsizetype end = text_.size();
    Splice(end, 0, bytes);
    caret_ = anchor_ = text_.size();
    goalX_ = -1;
    typing_ = false;
    ScrollCaretIntoView();
}

void TMemo::Replace(qsizetype from, qsizetype to, const QByteArray& bytes, bool typing) {
    if (readOnly_ || (from == to && bytes.isEmpty()))
        return;
    Edit* last = undo_.empty() ? nullptr : &undo_.back();
    if (typing && typing_ && last && from == to && last->position + last->added.size() == from)
        last->added += bytes;
    else
        undo_.push_back({from, text_.mid(from, to - from), bytes});
    redo_.clear();
    typing_ = typing;
    Splice(from, to - from, bytes);
    caret_ = anchor_ = from + bytes.size();
    goalX_ = -1;
    ScrollCaretIntoView();
}

void TMemo::Splice(qsizetype position, qsizetype removed, const QByteArray& added) {
    // A CR LF may be made or split at either edge of the edit.
    lineBreaks_ -= BreaksIn(text_, position - 1, position + removed + 1);
    // Into an empty notepad the bytes come shared, not copied: a row of tens of megabytes.
    if (text_.isEmpty())
        text_ = added;
    else
        Replaced(text_, position, removed, added);
    lineBreaks_ += BreaksIn(text_, position - 1, position + added.size() + 1);
    // A hidden memo is a buffer: its lines are found only when it is shown or asked.
    if (isVisible())
        wrap_.Edited(position, removed, added.size(), EditBudget);
    else
        wrap_.Reset();
    if (top_ > position + removed)
        top_ += added.size() - removed;
    else if (top_ > position)
        top_ = position;
    SnapTop();
    StartWrapping();
    UpdateScrollBar();
    viewport()->update();
}

void TMemo::Undo() {
    if (undo_.empty())
        return;
    const Edit edit = undo_.back();
    undo_.pop_back();
    Splice(edit.position, edit.added.size(), edit.removed);
    redo_.push_back(edit);
    typing_ = false;
    caret_ = anchor_ = edit.position + edit.removed.size();
    ScrollCaretIntoView();
}

void TMemo::Redo() {
    if (redo_.empty())
        return;
    const Edit edit = redo_.back();
    redo_.pop_back();
    Splice(edit.position, edit.removed.size(), edit.added);
    undo_.push_back(edit);
    typing_ = false;
    caret_ = anchor_ = edit.position + edit.added.size();
    ScrollCaretIntoView();
}

void TMemo::SetCaret(qsizetype offset) {
    offset = std::clamp<qsizetype>(offset, 0, text_.size());
    if (offset < text_.size())
        offset = CharBefore(CharAfter(offset));
    MoveCaret(offset, false);
}

void TMemo::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
    viewport()->update();
}

int TMemo::FullLines() const {
    return std::max(1, (viewport()->height() - 2 * 4) / lineHeight_);
}

qreal TMemo::WrapWidth() const {
    // A hidden memo's viewport is laid out only when shown; its own bounds hold meanwhile.
    const int width = isVisible()
                          ? viewport()->width()
                          : contentsRect().width() - verticalScrollBar()->sizeHint().width();
    // The margins on both sides, and room for the caret.
    return width - 2 * 4 - 1;
}

int TMemo::TopLine() const {
    wrap_.WrapTo(top_);
    return wrap_.LineOf(top_);
}

void TMemo::ScrollToLine(int line) {
    line = std::max(line, 0);
    wrap_.WrapLines(line + 1);
    top_ = wrap_.LineStart(std::min(line, wrap_.KnownLines() - 1));
    followCaret_ = false;
    UpdateScrollBar();
    viewport()->update();
}

void TMemo::ScrollCaretIntoView() {
    RestartBlink();
    viewport()->update();
    if (!isVisible() && !wrap_.Complete()) {
        followCaret_ = true;
        return;
    }
    const std::vector<ScreenLine> shown = ScreenLines();
    const int full = std::min(FullLines(), static_cast<int>(shown.size()));
    for (int i = 0; i < full; ++i)
        if (Holds(shown[static_cast<size_t>(i)], caret_))
            return;
    if (!wrap_.Complete() && caret_ > wrap_.KnownEnd() + FollowBudget) {
        // Shown once the slices have found the lines up to it.
        followCaret_ = true;
        StartWrapping();
        return;
    }
    followCaret_ = false;
    wrap_.WrapTo(caret_ + 1);
    const int line = wrap_.LineOf(caret_);
    ScrollToLine(caret_ < top_ ? line : line - FullLines() + 1);
}

void TMemo::SnapTop() {
    top_ = std::min(top_, text_.size());
    if (wrap_.Complete() || top_ <= wrap_.KnownEnd())
        top_ = wrap_.LineStart(wrap_.LineOf(top_));
}

void TMemo::UpdateScrollBar() {
    QScrollBar& bar = *verticalScrollBar();
    settingScrollBar_ = true;
    const int full = FullLines();
    bar.setRange(0, std::max(0, wrap_.EstimatedLines() - full));
    bar.setPageStep(full);
    bar.setSingleStep(1);
    const bool known = wrap_.Complete() || top_ <= wrap_.KnownEnd();
    bar.setValue(known ? wrap_.LineOf(top_) : bar.value());
    settingScrollBar_ = false;
}

void TMemo::StartWrapping() {
    if (!wrap_.Complete() && isVisible())
        wrapping_.start();
}

void TMemo::WrapSlice() {
    const bool complete = wrap_.WrapFor(SliceMilliseconds);
    if (complete)
        wrapping_.stop();
    const qsizetype top = top_;
    SnapTop();
    UpdateScrollBar();
    if (top != top_)
        viewport()->update();
    if (followCaret_ && (complete || wrap_.KnownEnd() > caret_))
        ScrollCaretIntoView();
}

void TMemo::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    wrap_.SetWidth(WrapWidth());
    SnapTop();
    StartWrapping();
    UpdateScrollBar();
}

void TMemo::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    wrap_.SetWidth(WrapWidth());
    StartWrapping();
    UpdateScrollBar();
    if (followCaret_)
        ScrollCaretIntoView();
}

void TMemo::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    widths_ = std::make_unique<CharWidths>(font());
    wrap_.SetWidths(*widths_);
    lineHeight_ = std::max(1, QFontMetrics(font()).height());
    SnapTop();
    StartWrapping();
    UpdateScrollBar();
    viewport()->update();
}

void TMemo::SetColor(TColor color) {
    color_ = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, ToQColor(color));
    setPalette(palette);
}

void TMemo::SetBordered(bool bordered) {
    setFrameShape(bordered ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TMemo::ApplyFont() {
    SetWidgetFont(*this, Font, QPalette::Text);
}
