#pragma once

#include "platform/graphics/colors.h"

#include <QByteArray>
#include <QFont>

#include <cstdint>
#include <functional>

enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = std::uint8_t;
using TFontCharset = std::uint8_t;

constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset EASTEUROPE_CHARSET = 238;

// The screen's resolution in pixels per inch, 96 when no screen tells.
int ScreenPixelsPerInch();

// A font description: the name is kept as the bytes given even when the desktop lacks that
// face and draws its nearest; the height is in pixels, negative for a character height.
class TFont {
public:
    // The largest character height in pixels that the font system draws.
    static constexpr int MaxPixelSize = 0xFFFF;

    QByteArray Name() const { return name_; }
    // Keeps the first 31 bytes; an empty name is ignored.
    void SetName(const QByteArray& name);
    int Height() const { return height_; }
    void SetHeight(int height);
    // Points at the screen's resolution, rounded to the nearest pixel height.
    int Size() const;
    void SetSize(int points);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);
    TFontCharset Charset() const { return charset_; }
    void SetCharset(TFontCharset charset);

    void Assign(const TFont& other);
    QFont ToQFont() const;

    std::function<void()> OnChange;

private:
    void Changed();

    QByteArray name_ = QByteArrayLiteral("MS Sans Serif");
    int height_ = -11;
    TColor color_ = clWindowText;
    TFontStyles style_ = 0;
    TFontCharset charset_ = DEFAULT_CHARSET;
};

// number * numerator / denominator, rounded; -1 for a zero denominator or a result beyond
// 32 bits.
int MulDiv(int number, int numerator, int denominator);
