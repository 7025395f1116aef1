#pragma once

#include <QByteArray>

#include <vector>

// One target this program serves on the clipboard: the type and bytes it goes out as.
struct SelectionOffer {
    QByteArray target;
    QByteArray type;
    QByteArray bytes;
};
using SelectionContent = std::vector<SelectionOffer>;

// The text targets, in the order a reader prefers them.
inline constexpr const char* TextTargetNames[] = {"UTF8_STRING", "text/plain;charset=utf-8",
                                                  "STRING", "TEXT", "text/plain"};

// A text, UTF-8 or bytes as they are, under one of the text targets: TEXT goes out as
// UTF8_STRING, the others carry the bytes unchanged but for STRING, which is made Latin-1 only
// when a program asks for it, so a write of a large text costs no conversion.
SelectionOffer TextOffer(const QByteArray& target, const QByteArray& text);
