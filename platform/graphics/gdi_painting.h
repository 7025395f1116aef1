#pragma once

#include "platform/graphics/device_context.h"
#include "platform/graphics/rect.h"

// The desktop's region and text drawing, on a device context.
BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush);
// Paints the region's pixels that lie within width columns or height rows of its outside.
BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int width, int height);

constexpr UINT DT_CENTER = 0x01;
constexpr UINT DT_SINGLELINE = 0x20;

// Draws text on one line from the top of the rectangle, clipped to it: centred across it with
// DT_CENTER, else from its left. An ampersand is not drawn but underlines the character after
// it; two draw one. A count of -1 takes the text up to its NUL. Gives the text's height.
int DrawTextA(HDC dc, const char* text, int count, TRect* rect, UINT format);
