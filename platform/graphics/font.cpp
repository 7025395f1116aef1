/*
 * Keeps a font description, converts its height between pixels and points, and builds the QFont to
 * draw with. Each setter stores and reports a value only when it differs from the present one;
 * Assign reports once in any case.
 */
#include "platform/graphics/font.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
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

void TFont::SetName(const QString& name) {
    // A face name holds at most 31 characters; an empty one leaves the present name.
    const QString kept = name.left(31);
    // The comparison follows the cut, so names that differ only after the 31st character count as
    // equal.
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

int TFont::Size() const {
    // At 96 pixels per inch a height of -11 gives 8.25, so 8 points; a positive height gives a
    // negative size.
    return -MulDiv(height_, 72, ScreenPixelsPerInch());
}

void TFont::SetSize(int points) {
    // The minus stores a character height: 8 points at 96 pixels per inch is 10.67, so -11.
    SetHeight(-MulDiv(points, ScreenPixelsPerInch(), 72));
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

// Colour and charset have no part in the QFont. A height of 0 becomes one pixel, as Qt refuses a
// pixel size below 1.
QFont TFont::ToQFont() const {
    QFont font(name_);
    // A positive height counts the cell, a negative one the character; both as pixels.
    font.setPixelSize(std::max(1, std::abs(height_)));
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
