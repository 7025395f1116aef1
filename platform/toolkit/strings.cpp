#include "platform/toolkit/strings.h"

#include "platform/base/exceptions.h"

#include <QScopeGuard>

void TStrings::IndexError(int index) {
    throw EStringListError(QStringLiteral("Indice de liste hors limites (%1)").arg(index));
}

void TStrings::BeginUpdate() {
    if (updateCount_++ == 0)
        SetUpdateState(true);
}

void TStrings::EndUpdate() {
    if (--updateCount_ == 0)
        SetUpdateState(false);
}

void TStrings::Put(int index, const QByteArray& line) {
    Delete(index);
    Insert(index, line);
}

int TStrings::Add(const QByteArray& line) {
    const int index = GetCount();
    Insert(index, line);
    return index;
}

QByteArray TStrings::Text() const {
    const int count = GetCount();
    qsizetype size = 0;
    for (int i = 0; i < count; ++i)
        size += Get(i).size() + 2;
    QByteArray text;
    text.reserve(size);
    for (int i = 0; i < count; ++i) {
        text += Get(i);
        text += "\r\n";
    }
    return text;
}

void TStrings::SetText(const QByteArray& text) {
    BeginUpdate();
    const auto ended = qScopeGuard([this] { EndUpdate(); });
    Clear();
    const qsizetype nul = text.indexOf('\0');
    const qsizetype end = nul < 0 ? text.size() : nul;
    const char* data = text.constData();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < end) {
        const char c = data[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        Add(text.mid(start, i - start));
        i += (c == '\r' && i + 1 < end && data[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (start < end)
        Add(text.mid(start, end - start));
}

QByteArray TStringList::Get(int index) const {
    if (index < 0 || index >= GetCount())
        IndexError(index);
    return lines_[static_cast<size_t>(index)];
}

void TStringList::Put(int index, const QByteArray& line) {
    if (index < 0 || index >= GetCount())
        IndexError(index);
    lines_[static_cast<size_t>(index)] = line;
}

void TStringList::Insert(int index, const QByteArray& line) {
    if (index < 0 || index > GetCount())
        IndexError(index);
    lines_.insert(lines_.begin() + index, line);
}

void TStringList::Delete(int index) {
    if (index < 0 || index >= GetCount())
        IndexError(index);
    lines_.erase(lines_.begin() + index);
}
