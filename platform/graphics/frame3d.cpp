/*
 * Draws the border lines just inside a box at the painter's origin.
 */
#include "platform/graphics/frame3d.h"

#include <QPainter>

void Frame3D(QPainter& painter, int width, int height, TColor topLeft, TColor bottomRight) {
    const int right = width - 1;
    const int bottom = height - 1;
    painter.setPen(ToQColor(topLeft));
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    // Drawn second, so the top-right and bottom-left corners take this colour.
    painter.setPen(ToQColor(bottomRight));
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
}
