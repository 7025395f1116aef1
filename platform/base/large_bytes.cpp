#include "platform/base/large_bytes.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Below this a thread costs more than the faults it takes over.
constexpr qsizetype PartBytes = qsizetype{4} << 20;
constexpr qsizetype MostParts = 8;
constexpr qsizetype PageBytes = 4096;

void CopyInParts(char* to, const char* from, qsizetype size) {
    InParts(size, [=](qsizetype start, qsizetype end) {
        std::memcpy(to + start, from + start, static_cast<size_t>(end - start));
    });
}

} // namespace

void InParts(qsizetype size, const std::function<void(qsizetype from, qsizetype to)>& work) {
    // Asking for the cores reads a file of the system: a small range does without.
    if (size < 2 * PartBytes) {
        if (size > 0)
            work(0, size);
        return;
    }
    const auto cores = static_cast<qsizetype>(std::max(1U, std::thread::hardware_concurrency()));
    const qsizetype parts = std::min({size / PartBytes, cores, MostParts});
    if (parts <= 1) {
        work(0, size);
        return;
    }
    const qsizetype part = (size / parts + PageBytes - 1) / PageBytes * PageBytes;
    std::vector<std::jthread> helpers;
    for (qsizetype start = part; start < size; start += part) {
        try {
            helpers.emplace_back([=, &work] { work(start, std::min(start + part, size)); });
        } catch (const std::system_error&) {
            // No thread to be had: this one does what is left.
            work(start, size);
            break;
        }
    }
    work(0, std::min(part, size));
}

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
