#pragma once

#include <QString>

#include <array>
#include <cstdint>

class QWidget;

// What the system's font dialog is filled from and, once confirmed, what the user chose:
// the face, the height in pixels (negative for a character height), the style bits (1 bold,
// 2 italic, 4 underline, 8 strike-out), the character set and the colour as 0x00BBGGRR.
struct ChooseFontData {
    QString FaceName;
    int Height = 0;
    std::uint8_t Style = 0;
    std::uint8_t CharSet = 0;
    std::int32_t Color = 0;
    // The window the dialog stands over; none: the desktop.
    QWidget* Owner = nullptr;
};

// What the system's colour dialog offers, as 0x00BBGGRR: the colour it opens with, then the
// colour chosen, and the sixteen custom colours, which the user may change while it is open.
struct ChooseColorData {
    std::int32_t Color = 0;
    std::array<std::int32_t, 16> CustomColors{};
    QWidget* Owner = nullptr;
};
