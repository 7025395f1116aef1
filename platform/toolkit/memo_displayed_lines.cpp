#include "platform/toolkit/memo.h"

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {
// Lays out every block at the memo's present width, as the memo does for the blocks that
// it shows, so that each block counts its displayed lines.
void LayOutAll(const QTextDocument& document) {
    const auto* layout = qobject_cast<const QPlainTextDocumentLayout*>(document.documentLayout());
    if (!layout)
        return;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        layout->ensureBlockLayout(block);
}
} // namespace

int TMemo::DisplayedLineCount() const {
    const QTextDocument& text = *document();
    LayOutAll(text);
    const int count = text.lineCount();
    const QTextLayout* last = text.lastBlock().layout();
    const bool lastEmpty =
        last->lineCount() == 0 || last->lineAt(last->lineCount() - 1).textLength() == 0;
    return lastEmpty ? count - 1 : count;
}

// The counts stand from an earlier reading unless the text or the width changed since,
// which leaves the changed blocks without a layout.
QByteArray TMemo::DisplayedLine(int index, int maxLength) const {
    const QTextDocument& text = *document();
    QTextBlock block = text.findBlockByLineNumber(index);
    if (!block.isValid() || block.layout()->lineCount() == 0) {
        LayOutAll(text);
        block = text.findBlockByLineNumber(index);
    }
    if (index < 0 || index >= text.lineCount() || !block.isValid())
        return {};
    const QTextLine line = block.layout()->lineAt(index - block.firstLineNumber());
    QString shown = block.text().mid(line.textStart(), std::min(line.textLength(), maxLength));
    if (shown.size() == maxLength && shown.back().isHighSurrogate())
        shown.chop(1);
    return shown.toUtf8();
}
