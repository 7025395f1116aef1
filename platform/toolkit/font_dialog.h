#pragma once

#include "platform/graphics/font.h"

// The library's font dialog over the system's: Execute shows it filled from Font, and
// after a confirm Font holds the choice.
class TFontDialog {
public:
    bool Execute();

    TFont Font;
};
