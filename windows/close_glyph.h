#pragma once

#include <QImage>

// The settings window's 16 x 16 close glyph: a red disc with a white cross on a magenta
// ground, which shows transparent.
QImage CloseGlyph();
