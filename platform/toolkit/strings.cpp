#include "platform/toolkit/strings.h"

#include "platform/base/exceptions.h"

#include <QScopeGuard>

#include <cstring>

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

// The fallback for lists that cannot assign in place; TStringList overrides it.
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
    // Adds up the final size first, so that appending needs no reallocation.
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
    TextLines lines(text);
    while (lines.Next())
        Add(lines.Line().toByteArray());
}

TextLines::TextLines(QByteArrayView text) : text_(text) {
    if (text.isEmpty())
        return;
    const auto* nul = static_cast<const char*>(std::memchr(text.data(), '\0', size_t(text.size())));
    if (nul)
        text_.truncate(nul - text.data());
}

bool TextLines::Next() {
    const qsizetype end = text_.size();
    if (next_ >= end)
        return false;
    start_ = next_;
    const char* const data = text_.data();
    const char* const from = data + start_;
    // Line feeds are found at memchr's pace; a CR before the next one ends the line there.
    const auto* feed = static_cast<const char*>(std::memchr(from, '\n', size_t(end - start_)));
    const char* const limit = feed ? feed : data + end;
    const auto* cr = static_cast<const char*>(std::memchr(from, '\r', size_t(limit - from)));
    const char* const lineEnd = cr ? cr : limit;
    length_ = lineEnd - from;
    crLf_ = cr && cr + 1 == feed;
    next_ = lineEnd == data + end ? end : (lineEnd - data) + (crLf_ ? 2 : 1);
    return true;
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

// An index equal to the count is allowed and appends, which Add relies on.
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
