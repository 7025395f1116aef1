#include "windows/close_glyph.h"

#include <QPainter>

QImage CloseGlyph() {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    // Unsmoothed, so no edge pixel blends into the transparent ground.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 0, 0));
    painter.drawEllipse(1, 1, 14, 14);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(5, 5, 10, 10);
    painter.drawLine(10, 5, 5, 10);
    return image;
}
