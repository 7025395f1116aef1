#pragma once

#include "platform/graphics/colors.h"

class QPainter;

// A one-pixel 3-D edge round a width × height box: top and left in one colour, bottom and
// right in the other.
void Frame3D(QPainter& painter, int width, int height, TColor topLeft, TColor bottomRight);
