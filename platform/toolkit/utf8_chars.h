#pragma once

#include <QtGlobal>

// One character of 8-bit text as the display shows it: a valid UTF-8 sequence, or one byte
// that is not part of one (shown as a replacement character).
struct Utf8Char {
    qsizetype length;
    char32_t code;
};

inline constexpr char32_t ReplacementChar = 0xFFFD;

inline Utf8Char Utf8CharAt(const char* text, qsizetype size, qsizetype at) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    const unsigned char lead = bytes[at];
    if (lead < 0x80)
        return {1, lead};
    if (lead < 0xC2 || lead > 0xF4)
        return {1, ReplacementChar};
    const qsizetype wanted = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = lead & (0x7F >> wanted);
    for (qsizetype i = 1; i < wanted; ++i) {
        if (at + i >= size || (bytes[at + i] & 0xC0) != 0x80)
            return {1, ReplacementChar};
        code = (code << 6) | (bytes[at + i] & 0x3F);
    }
    const char32_t least = wanted == 2 ? 0x80 : wanted == 3 ? 0x800 : 0x10000;
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {1, ReplacementChar};
    return {wanted, code};
}

// The start of the character that ends just before `at`.
inline qsizetype Utf8CharBefore(const char* text, qsizetype size, qsizetype at) {
    for (qsizetype back = 1; back <= 4 && at - back >= 0; ++back) {
        const qsizetype start = at - back;
        if (Utf8CharAt(text, size, start).length == back)
            return start;
        if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80)
            break;
    }
    return at - 1;
}
