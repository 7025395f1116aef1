#pragma once

#include "platform/system/common_dialogs.h"

// The desktop's font and colour dialogs: Qt's own (not the native ones), modal over the
// data.Owner window, with their own loops, so the program's timers go on while they are open.
// They are the X11 desktop's ChooseFont and ChooseColor, and need no X server of their own
// (tests run them offscreen).
bool RunQtFontDialog(ChooseFontData& data);
bool RunQtColorDialog(ChooseColorData& data);
