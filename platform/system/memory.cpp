#include "platform/system/memory.h"

#include <mutex>
#include <unordered_map>

namespace {

// A text block holds its text alone: its terminating NUL is the one every QByteArray keeps.
struct Block {
    QByteArray bytes;
    QByteArray text;
    bool textBlock = false;

    QByteArray Bytes() const { return textBlock ? text + '\0' : bytes; }
    const char* Data() const { return textBlock ? text.constData() : bytes.constData(); }
};

struct BlockTable {
    std::mutex lock;
    std::unordered_map<HGLOBAL, Block> blocks;
    HGLOBAL next = 1;
};

BlockTable& table() {
    static BlockTable instance;
    return instance;
}

} // namespace

HGLOBAL GlobalAllocBytes(const QByteArray& bytes) {
    auto& t = table();
    const qsizetype nul = bytes.indexOf('\0');
    std::lock_guard guard(t.lock);
    const HGLOBAL handle = t.next++;
    // For the bytes "ab\0cd" the text is "ab"; without a NUL both members share one buffer.
    t.blocks.emplace(handle, Block{bytes, nul < 0 ? bytes : bytes.left(nul)});
    return handle;
}

HGLOBAL GlobalAllocText(const QByteArray& text) {
    const qsizetype nul = text.indexOf('\0');
    if (nul >= 0)
        return GlobalAllocBytes(text + '\0');
    auto& t = table();
    std::lock_guard guard(t.lock);
    const HGLOBAL handle = t.next++;
    t.blocks.emplace(handle, Block{{}, text, true});
    return handle;
}

void GlobalFree(HGLOBAL block) {
    auto& t = table();
    std::lock_guard guard(t.lock);
    // Erasing an unknown handle, 0 included, does nothing, so callers may free without a check.
    t.blocks.erase(block);
}

QByteArray GlobalBytes(HGLOBAL block) {
    auto& t = table();
    std::lock_guard guard(t.lock);
    const auto found = t.blocks.find(block);
    return found == t.blocks.end() ? QByteArray() : found->second.Bytes();
}

const char* GlobalData(HGLOBAL block) {
    auto& t = table();
    std::lock_guard guard(t.lock);
    const auto found = t.blocks.find(block);
    return found == t.blocks.end() ? nullptr : found->second.Data();
}

QByteArray GlobalText(HGLOBAL block) {
    auto& t = table();
    std::lock_guard guard(t.lock);
    const auto found = t.blocks.find(block);
    return found == t.blocks.end() ? QByteArray() : found->second.text;
}
