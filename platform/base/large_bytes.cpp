#include "platform/base/large_bytes.h"

#include "platform/base/in_parts.h"

#include <cstring>

namespace {

void CopyInParts(char* to, const char* from, qsizetype size) {
    InParts(size, [=](qsizetype start, qsizetype end) {
        std::memcpy(to + start, from + start, static_cast<size_t>(end - start));
    });
}

} // namespace

void Replaced(QByteArray& text, qsizetype position, qsizetype removed, QByteArrayView added) {
    const qsizetype size = text.size();
    const qsizetype tail = size - position - removed;
    const qsizetype changedSize = size - removed + added.size();
    if (!text.isDetached()) {
        QByteArray changed(changedSize, Qt::Uninitialized);
        CopyInParts(changed.data(), text.constData(), position);
        CopyInParts(changed.data() + position, added.data(), added.size());
        CopyInParts(changed.data() + position + added.size(), text.constData() + position + removed,
                    tail);
        text = std::move(changed);
        return;
    }
    if (changedSize > size)
        text.resize(changedSize);
    char* const data = text.data();
    std::memmove(data + position + added.size(), data + position + removed,
                 static_cast<size_t>(tail));
    if (!added.isEmpty())
        std::memcpy(data + position, added.data(), static_cast<size_t>(added.size()));
    if (changedSize < size)
        text.resize(changedSize);
}

QByteArray Joined(const QByteArray& first, const QByteArray& second) {
    QByteArray joined(first.size() + second.size(), Qt::Uninitialized);
    CopyInParts(joined.data(), first.constData(), first.size());
    CopyInParts(joined.data() + first.size(), second.constData(), second.size());
    return joined;
}
