#include "platform/toolkit/memo.h"

#include "platform/toolkit/utf8_chars.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Pasted line breaks of any kind become CR LF.
QByteArray WithLineBreaks(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return lines.toUtf8();
}
} // namespace

qsizetype TMemo::CharAfter(qsizetype offset) const {
    if (offset >= text_.size())
        return text_.size();
    if (text_[offset] == '\r' && offset + 1 < text_.size() && text_[offset + 1] == '\n')
        return offset + 2;
    return offset + Utf8CharAt(text_.constData(), text_.size(), offset).length;
}

qsizetype TMemo::CharBefore(qsizetype offset) const {
    if (offset <= 0)
        return 0;
    if (offset >= 2 && text_[offset - 2] == '\r' && text_[offset - 1] == '\n')
        return offset - 2;
    return Utf8CharBefore(text_.constData(), text_.size(), offset);
}

qsizetype TMemo::WordAfter(qsizetype offset) const {
    while (offset < text_.size() && !IsBlank(text_[offset]))
        offset = CharAfter(offset);
    while (offset < text_.size() && IsBlank(text_[offset]))
        ++offset;
    return offset;
}

qsizetype TMemo::WordBefore(qsizetype offset) const {
    while (offset > 0 && IsBlank(text_[offset - 1]))
        --offset;
    while (offset > 0 && !IsBlank(text_[offset - 1]))
        offset = CharBefore(offset);
    return offset;
}

void TMemo::MoveCaret(qsizetype offset, bool select) {
    caret_ = offset;
    if (!select)
        anchor_ = offset;
    typing_ = false;
    ScrollCaretIntoView();
}

qsizetype TMemo::LinesAway(int lines) {
    wrap_.WrapTo(caret_ + 1);
    const int line = wrap_.LineOf(caret_);
    const ScreenLine here = LineAt(wrap_.LineStart(line));
    if (goalX_ < 0)
        goalX_ = XOf(here, caret_);
    const int target = std::max(0, line + lines);
    wrap_.WrapLines(target + 1);
    if (target >= wrap_.KnownLines())
        return text_.size();
    return OffsetAtX(LineAt(wrap_.LineStart(target)), goalX_);
}

void TMemo::Typed(const QString& text) {
    Replace(SelStart(), SelStart() + SelLength(), text.toUtf8(), true);
}

void TMemo::DeleteSelection() {
    Replace(SelStart(), SelStart() + SelLength(), {});
}

void TMemo::CopySelection() const {
    if (SelLength() == 0)
        return;
    const QByteArray selected = text_.mid(SelStart(), SelLength());
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("text/plain"), selected);
    QGuiApplication::clipboard()->setMimeData(mime);
}

void TMemo::Paste() {
    const QString text = QGuiApplication::clipboard()->text();
    if (!text.isEmpty())
        Replace(SelStart(), SelStart() + SelLength(), WithLineBreaks(text));
}

bool TMemo::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && wantTabs_) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (key->key() == Qt::Key_Tab && plain) {
            keyPressEvent(key);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void TMemo::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const auto move = [&](qsizetype offset) { MoveCaret(offset, shift); };
    if (event == QKeySequence::Undo)
        Undo();
    else if (event == QKeySequence::Redo)
        Redo();
    else if (event == QKeySequence::Copy)
        CopySelection();
    else if (event == QKeySequence::Cut) {
        CopySelection();
        DeleteSelection();
    } else if (event == QKeySequence::Paste)
        Paste();
    else if (event == QKeySequence::SelectAll)
        SelectAll();
    else {
        switch (event->key()) {
        case Qt::Key_Left:
            move(SelLength() && !shift ? SelStart()
                 : control             ? WordBefore(caret_)
                                       : CharBefore(caret_));
            break;
        case Qt::Key_Right:
            move(SelLength() && !shift ? SelStart() + SelLength()
                 : control             ? WordAfter(caret_)
                                       : CharAfter(caret_));
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            const int page = event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
            const int sign = event->key() == Qt::Key_Up || event->key() == Qt::Key_PageUp ? -1 : 1;
            const int lines = sign * (page ? FullLines() : 1);
            if (control && !page) {
                ScrollToLine(TopLine() + lines);
                return;
            }
            const qsizetype offset = LinesAway(lines);
            const qreal kept = goalX_;
            if (page)
                ScrollToLine(TopLine() + lines);
            move(offset);
            goalX_ = kept;
            return;
        }
        case Qt::Key_Home:
            if (control)
                move(0);
            else {
                wrap_.WrapTo(caret_ + 1);
                move(wrap_.LineStart(wrap_.LineOf(caret_)));
            }
            break;
        case Qt::Key_End:
            if (control)
                move(text_.size());
            else {
                wrap_.WrapTo(caret_ + 1);
                const ScreenLine line = LineAt(wrap_.LineStart(wrap_.LineOf(caret_)));
                move(line.end);
            }
            break;
        case Qt::Key_Backspace:
            if (SelLength())
                DeleteSelection();
            else
                Replace(CharBefore(caret_), caret_, {});
            break;
        case Qt::Key_Delete:
            if (SelLength())
                DeleteSelection();
            else
                Replace(caret_, CharAfter(caret_), {});
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Shift+Enter breaks the line as Enter does, so typed text holds no soft breaks.
            Replace(SelStart(), SelStart() + SelLength(), "\r\n");
            break;
        case Qt::Key_Tab:
            if (!wantTabs_)
                return QAbstractScrollArea::keyPressEvent(event);
            Typed(QStringLiteral("\t"));
            break;
        default: {
            const QString text = event->text();
            if (text.isEmpty() || !text.front().isPrint() ||
                (control && !(event->modifiers() & Qt::AltModifier))) {
                QAbstractScrollArea::keyPressEvent(event);
                return;
            }
            Typed(text);
            break;
        }
        }
    }
    event->accept();
}

void TMemo::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty())
        Typed(event->commitString());
    event->accept();
}

QVariant TMemo::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImCursorRectangle)
        return CaretRect();
    if (query == Qt::ImEnabled)
        return !readOnly_;
    return QAbstractScrollArea::inputMethodQuery(query);
}

void TMemo::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    selecting_ = true;
    goalX_ = -1;
    MoveCaret(OffsetAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void TMemo::mouseMoveEvent(QMouseEvent* event) {
    if (!selecting_)
        return;
    const QPoint point = event->position().toPoint();
    if (point.y() < 0)
        ScrollToLine(TopLine() - 1);
    else if (point.y() >= viewport()->height())
        ScrollToLine(TopLine() + 1);
    MoveCaret(OffsetAt(point), true);
}

void TMemo::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        selecting_ = false;
}

void TMemo::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const qsizetype at = OffsetAt(event->position().toPoint());
    qsizetype start = at;
    while (start > 0 && !IsBlank(text_[start - 1]))
        start = CharBefore(start);
    qsizetype end = at;
    while (end < text_.size() && !IsBlank(text_[end]))
        end = CharAfter(end);
    anchor_ = start;
    MoveCaret(end, true);
}

void TMemo::contextMenuEvent(QContextMenuEvent* event) {
    // The edit control's own menu, in the words of Qt's text controls and their translations.
    const auto text = [](const char* source) {
        return QCoreApplication::translate("QWidgetTextControl", source);
    };
    QMenu menu(this);
    const bool selected = SelLength() > 0;
    const bool editable = !readOnly_;
    menu.addAction(text("&Undo"), this, &TMemo::Undo)->setEnabled(editable && !undo_.empty());
    menu.addAction(text("&Redo"), this, &TMemo::Redo)->setEnabled(editable && !redo_.empty());
    menu.addSeparator();
    menu.addAction(text("Cu&t"), this,
                   [this] {
                       CopySelection();
                       DeleteSelection();
                   })
        ->setEnabled(editable && selected);
    menu.addAction(text("&Copy"), this, &TMemo::CopySelection)->setEnabled(selected);
    // Asking the clipboard whether it holds text could wait on its owner.
    menu.addAction(text("&Paste"), this, &TMemo::Paste)->setEnabled(editable);
    menu.addAction(text("Delete"), this, &TMemo::DeleteSelection)->setEnabled(editable && selected);
    menu.addSeparator();
    menu.addAction(text("Select All"), this, &TMemo::SelectAll)->setEnabled(!text_.isEmpty());
    menu.exec(event->globalPos());
}
