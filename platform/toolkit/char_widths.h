#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>

#include <array>
#include <bitset>

// How wide each character is drawn in a font, measured at its first use and kept, for laying
// out text without shaping it. Nothing is measured before then: a font that no text is laid
// out in is never loaded. Control characters other than the tab are drawn as the unprintable box.
// Tab stops every 80 pixels, as Qt's text layout puts them by default.
inline constexpr qreal TabStop = 80;

class CharWidths {
public:
    explicit CharWidths(const QFont& font);

    qreal Of(char32_t code) { return code < 128 ? Ascii(code) : Other(code); }
    // x moved on past a tab that starts at x.
    qreal AfterTab(qreal x) const;

private:
    qreal Ascii(char32_t code) {
        if (!measured_[code]) {
            ascii_[code] = Other(code);
            measured_.set(code);
        }
        return ascii_[code];
    }
    qreal Other(char32_t code);

    QFontMetricsF metrics_;
    std::array<qreal, 128> ascii_{};
    std::bitset<128> measured_;
    QHash<char32_t, qreal> other_;
};

// The character drawn for a code: the unprintable box for a control character.
inline char32_t ShownChar(char32_t code) {
    return (code < 0x20 && code != '\t') || code == 0x7F ? char32_t{0x25AF} : code;
}
