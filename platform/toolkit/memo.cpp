#include "platform/toolkit/memo.h"

#include "platform/graphics/canvas.h"
#include "platform/toolkit/widget_font.h"

#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace {
const QByteArray LineBreak("\r\n");

QString Shown(const QByteArray& bytes) {
    QString shown = DisplayText(bytes);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

// The byte offset at which the given number of shown characters ends, -1 past the end.
// Each character as Shown makes it: CR LF is one, a valid UTF-8 sequence one (two beyond
// the basic plane), and every other byte one replacement character.
qsizetype ByteOffset(const QByteArray& text, qsizetype characters) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.constData());
    const qsizetype size = text.size();
    const auto continuation = [&](qsizetype at) { return at < size && (bytes[at] & 0xC0) == 0x80; };
    qsizetype at = 0;
    while (characters > 0) {
        if (at >= size)
            return -1;
        const unsigned char lead = bytes[at];
        qsizetype length = 1;
        char32_t code = 0;
        if (lead == '\r' && at + 1 < size && bytes[at + 1] == '\n')
            length = 2;
        else if (lead >= 0xC2 && lead <= 0xF4) {
            const qsizetype wanted = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            code = lead & (0x7F >> wanted);
            qsizetype i = 1;
            for (; i < wanted && continuation(at + i); ++i)
                code = (code << 6) | (bytes[at + i] & 0x3F);
            const char32_t least = wanted == 2 ? 0x80 : wanted == 3 ? 0x800 : 0x10000;
            const bool valid = i == wanted && code >= least && code <= 0x10FFFF &&
                               !(code >= 0xD800 && code <= 0xDFFF);
            length = valid ? wanted : 1;
            if (!valid)
                code = 0;
        }
        at += length;
        characters -= code >= 0x10000 ? 2 : 1;
    }
    return characters == 0 ? at : -1;
}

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
    const QByteArray text = memo_.Text();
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
    if (memo_.AtLineStart())
        memo_.Append(line, LineBreak);
    else
        memo_.Append(LineBreak, line);
    return index;
}

QByteArray TMemoStrings::Text() const {
    return memo_.Text();
}

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent), lines_(*this) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(document(), &QTextDocument::contentsChange, this, &TMemo::Edited);
    Font.OnChange = [this] { ApplyFont(); };
    ApplyFont();
    SetColor(color_);
}

QByteArray TMemo::Text() const {
    if (!textCurrent_) {
        // The raw text, since the plain one turns no-break spaces and soft breaks into
        // blanks and line breaks; only the breaks between paragraphs are CR LF.
        QString shown = document()->toRawText();
        shown.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
        text_ = shown.toUtf8();
        lineBreaks_ = text_.count(LineBreak);
        textCurrent_ = true;
    }
    return text_;
}

void TMemo::SetText(const QByteArray& text) {
    text_ = text;
    lineBreaks_ = text_.count(LineBreak);
    textCurrent_ = true;
    displayStale_ = Buffering();
    if (displayStale_)
        return;
    settingText_ = true;
    setPlainText(Shown(text));
    settingText_ = false;
}

bool TMemo::AtLineStart() const {
    Text();
    return text_.isEmpty() || text_.endsWith('\n') || text_.endsWith('\r');
}

void TMemo::Append(QByteArrayView first, QByteArrayView second) {
    Text();
    const auto joins = [](QByteArrayView before, QByteArrayView after) {
        return before.endsWith('\r') && after.startsWith('\n');
    };
    lineBreaks_ += first.count(LineBreak) + second.count(LineBreak) + joins(text_, first) +
                   joins(first, second);
    const qsizetype end = text_.size();
    text_ += first;
    text_ += second;
    displayStale_ = displayStale_ || Buffering();
    if (displayStale_)
        return;
    settingText_ = true;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(Shown(text_.sliced(end)));
    setTextCursor(cursor);
    settingText_ = false;
}

void TMemo::Edited(int position, int removed, int added) {
    if (settingText_ || displayStale_ || !textCurrent_)
        return;
    // Only the edited characters are taken from the display, so bytes that it cannot show
    // elsewhere stay as they were; when the display does not match, the whole text is
    // taken from it.
    textCurrent_ = false;
    QString shown = document()->toRawText();
    const qsizetype start = ByteOffset(text_, position);
    const qsizetype end = ByteOffset(text_, qsizetype{position} + removed);
    if (start < 0 || end < 0 || qsizetype{position} + added > shown.size())
        return;
    QString inserted = shown.mid(position, added);
    inserted.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    QByteArray edited = text_;
    edited.replace(start, end - start, inserted.toUtf8());
    // The display breaks paragraphs at a lone CR too.
    shown.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    if (Shown(edited).replace(QLatin1Char('\r'), QLatin1Char('\n')) != shown)
        return;
    text_ = edited;
    lineBreaks_ = text_.count(LineBreak);
    textCurrent_ = true;
}

bool TMemo::Buffering() const {
    return isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide);
}

void TMemo::showEvent(QShowEvent* event) {
    if (displayStale_) {
        settingText_ = true;
        setPlainText(Shown(text_));
        moveCursor(QTextCursor::End);
        settingText_ = false;
        displayStale_ = false;
    }
    QPlainTextEdit::showEvent(event);
}

void TMemo::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ShiftModifier)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                        QStringLiteral("\r"));
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool TMemo::focusNextPrevChild(bool next) {
    // The text edit would keep Tab for itself; the window's focus chain is the widget's.
    return QWidget::focusNextPrevChild(next);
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
