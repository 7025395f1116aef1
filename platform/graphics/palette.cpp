/*
 * Turns a list of colours into LOGPALETTE bytes and back. Both directions share the layout of a
 * 4-byte header followed by 4 bytes per entry, so 16 colours take 68 bytes.
 */
#include "platform/graphics/palette.h"

#include <algorithm>

namespace {
constexpr int PaletteVersion = 0x300;
constexpr qsizetype HeaderSize = 4;
constexpr qsizetype EntrySize = 4;

int Word(const QByteArray& bytes, qsizetype at) {
    // The casts matter where char is signed: a byte of 0x80 or more would otherwise spread its
    // sign over the high bits. Bytes 00 03 read as 0x300.
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

void AppendWord(QByteArray& bytes, qsizetype value) {
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
}
} // namespace

QByteArray PaletteBytes(const TPaletteEntries& entries) {
    // A palette holds at most 65535 entries, the most its count can tell.
    const qsizetype count = std::min<qsizetype>(entries.size(), 0xFFFF);
    QByteArray bytes;
    bytes.reserve(HeaderSize + count * EntrySize);
    AppendWord(bytes, PaletteVersion);
    AppendWord(bytes, count);
    // Entries past the count are left out, and alpha is dropped.
    for (const QRgb colour : entries.first(count)) {
        bytes.append(static_cast<char>(qRed(colour)));
        bytes.append(static_cast<char>(qGreen(colour)));
        bytes.append(static_cast<char>(qBlue(colour)));
        bytes.append('\0');
    }
    return bytes;
}

TPaletteEntries PaletteFromBytes(const QByteArray& bytes) {
    // The size is tested first, as Word reads without a bounds check.
    if (bytes.size() < HeaderSize || Word(bytes, 0) != PaletteVersion)
        return {};
    const int count = Word(bytes, 2);
    // Too few bytes for the stated count give no palette at all, not a partial one: 2 entries need
    // 12 bytes. Extra bytes at the end are ignored.
    if (bytes.size() < HeaderSize + count * EntrySize)
        return {};
    TPaletteEntries entries;
    entries.reserve(count);
    for (qsizetype at = HeaderSize; at < HeaderSize + count * EntrySize; at += EntrySize) {
        const auto byte = [&bytes, at](qsizetype i) {
            return static_cast<unsigned char>(bytes[at + i]);
        };
        // The fourth byte of the entry is skipped, and qRgb makes the colour opaque.
        entries.append(qRgb(byte(0), byte(1), byte(2)));
    }
    return entries;
}
