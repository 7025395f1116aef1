#pragma once

#include "platform/graphics/colors.h"

#include <array>

// The library's colour dialog over the system's: Execute offers Color as its RGB value, and
// after a confirm Color holds the RGB colour chosen. The custom colours confirmed in it stay
// in the component for its next showings.
class TColorDialog {
public:
    TColorDialog() { customColors_.fill(clWhite); }

    bool Execute();

    TColor Color = clBlack;

private:
    std::array<TColor, 16> customColors_;
};
