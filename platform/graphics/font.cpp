#include "platform/graphics/font.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0)
        return -1;
    // Working in double keeps number * numerator from overflowing an int; lround then rounds
    // halves away from zero.
    const double exact = static_cast<double>(number) * numerator / denominator;
    const long rounded = std::lround(exact);
    // A result beyond 32 bits is reported as -1, as for a zero denominator.
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>(rounded);
}

int ScreenPixelsPerInch() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 96;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
}

void TFont::SetName(const QByteArray& name) {
    // A face name holds at most 31 bytes; an empty one leaves the present name.
    const QByteArray kept = name.left(31);
    if (kept.isEmpty() || kept == name_)
        return;
    name_ = kept;
    Changed();
}

void TFont::SetHeight(int height) {
    if (height == height_)
        return;
    height_ = height;
    Changed();
}

namespace {
// -value, the one value without a negative staying at the far end of the range.
int Negated(int value) {
    return value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -value;
}
} // namespace

int TFont::Size() const {
    return Negated(MulDiv(height_, 72, ScreenPixelsPerInch()));
}

void TFont::SetSize(int points) {
    SetHeight(Negated(MulDiv(points, ScreenPixelsPerInch(), 72)));
}

void TFont::SetColor(TColor color) {
    if (color == color_)
        return;
    color_ = color;
    Changed();
}

void TFont::SetStyle(TFontStyles style) {
    if (style == style_)
        return;
    style_ = style;
    Changed();
}

void TFont::SetCharset(TFontCharset charset) {
    if (charset == charset_)
        return;
    charset_ = charset;
    Changed();
}

// OnChange is not copied: each font keeps its own listener.
void TFont::Assign(const TFont& other) {
    name_ = other.name_;
    height_ = other.height_;
    color_ = other.color_;
    style_ = other.style_;
    charset_ = other.charset_;
    Changed();
}

QFont TFont::ToQFont() const {
    // The face's bytes are decoded for the font system only.
    QFont font(QString::fromUtf8(name_));
    // A positive height counts the cell, a negative one the character; both as pixels, within
    // what the font system draws.
    const std::int64_t pixels = std::abs(static_cast<std::int64_t>(height_));
    font.setPixelSize(static_cast<int>(std::clamp<std::int64_t>(pixels, 1, MaxPixelSize)));
    font.setBold(style_ & fsBold);
    font.setItalic(style_ & fsItalic);
    font.setUnderline(style_ & fsUnderline);
    font.setStrikeOut(style_ & fsStrikeOut);
    return font;
}

void TFont::Changed() {
    // Calling an empty std::function would throw.
    if (OnChange)
        OnChange();
}
