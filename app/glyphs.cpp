/*
 * Draws the program's small pictures in code, so no image files are needed. The seven button
 * glyphs share one path: Blank supplies a 16 x 16 image filled with Ground, Prepare turns
 * smoothing off, and the shapes are then painted from back to front, later ones covering earlier
 * ones. ProgramIcon goes its own way, with smoothing and a real alpha channel, and draws one
 * design at three sizes. BuildForm1Layout calls these functions while it builds the main window.
 */
#include "app/glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <cmath>
#include <numbers>

namespace {
// GearGlyph paints its centre hole with this same colour, so the hole turns transparent together
// with the ground.
const QColor Ground(255, 0, 255);

// RGB32 has no alpha channel, so transparency rests on the ground colour alone. The fill is also
// needed because a new QImage holds uninitialised pixels.
QImage Blank() {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Ground);
    return image;
}

// Outlines drawn without smoothing stay crisp at 16 pixels and never blend into the
// transparent ground.
void Prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
}
} // namespace

QImage CrossGlyph() {
    QImage image = Blank();
    QPainter painter(&image);
    Prepare(painter);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(3, 3, 12, 12);
    painter.drawLine(12, 3, 3, 12);
    return image;
}

QImage OpenFolderGlyph() {
    QImage image = Blank();
    QPainter painter(&image);
    Prepare(painter);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(128, 128, 0));
    // The back of the folder goes first; the open front then covers its lower part, and both share
    // the bottom edge at y = 13.
    painter.drawPolygon(QPolygon(
        {QPoint(1, 3), QPoint(5, 3), QPoint(6, 4), QPoint(12, 4), QPoint(12, 13), QPoint(1, 13)}));
    painter.setBrush(QColor(255, 255, 0));
    painter.drawPolygon(QPolygon({QPoint(3, 7), QPoint(15, 7), QPoint(12, 13), QPoint(1, 13)}));
    return image;
}

QImage FloppyDiskGlyph() {
    QImage image = Blank();
    QPainter painter(&image);
    Prepare(painter);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(0, 0, 128));
    // An outlined drawRect covers one pixel more than its width and height: 13 from x = 1 reaches
    // pixel 14. The slot at the bottom, y = 9 with height 5, therefore ends on the same row 14.
    // The fillRect below has no outline and covers exactly 1 x 3 pixels.
    painter.drawRect(1, 1, 13, 13);
    painter.setBrush(Qt::white);
    painter.drawRect(4, 1, 7, 5);
    painter.setBrush(QColor(192, 192, 192));
    painter.drawRect(4, 9, 7, 5);
    painter.fillRect(9, 10, 1, 3, Qt::black);
    return image;
}

QImage SortedSheetGlyph() {
    QImage image = Blank();
    QPainter painter(&image);
    Prepare(painter);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(2, 1, 10, 13);
    painter.setPen(QColor(128, 128, 128));
    // Gives four text lines, at y = 4, 6, 8 and 10.
    for (int y = 4; y <= 11; y += 2)
        painter.drawLine(4, y, 10, y);
    painter.setPen(QPen(QColor(0, 160, 0), 2));
    painter.drawPolyline(QPolygon({QPoint(7, 10), QPoint(10, 13), QPoint(15, 6)}));
    return image;
}

QImage LipsGlyph() {
    QImage image = Blank();
    QPainter painter(&image);
    Prepare(painter);
    painter.setPen(QColor(128, 0, 0));
    painter.setBrush(QColor(220, 0, 0));
    QPainterPath upper;
    upper.moveTo(1, 8);
    // The two curves meet at (8, 6), below their control points, which makes the dip in the upper
    // lip. The lower lip starts and ends at the same corners, (1, 8) and (15, 8).
    upper.cubicTo(3, 3, 6, 3, 8, 6);
    upper.cubicTo(10, 3, 13, 3, 15, 8);
    upper.closeSubpath();
    painter.drawPath(upper);
    QPainterPath lower;
    lower.moveTo(1, 8);
    lower.cubicTo(4, 14, 12, 14, 15, 8);
    lower.closeSubpath();
    painter.drawPath(lower);
    painter.drawLine(2, 8, 14, 8);
    return image;
}

QImage PrinterGlyph() {
    QImage image = Blank();
    QPainter painter(&image);
    Prepare(painter);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(4, 1, 7, 5);
    painter.setBrush(QColor(192, 192, 192));
    // The body is painted over the lower edge of the upper sheet, and the printed sheet over the
    // body, from y = 10 to 14, so that it sticks out below.
    painter.drawRect(1, 6, 13, 6);
    painter.setBrush(Qt::white);
    painter.drawRect(4, 10, 7, 4);
    painter.fillRect(11, 8, 2, 1, QColor(0, 160, 0));
    return image;
}

QImage GearGlyph() {
    QImage image = Blank();
    QPainter painter(&image);
    Prepare(painter);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(128, 128, 128));
    QPolygonF outline;
    // Sixteen points, 22.5 degrees apart, alternate between radius 7 and 5 and form eight teeth.
    // Point 0 lies at (14.5, 7.5), point 1 at about (12.1, 9.4).
    for (int i = 0; i < 16; ++i) {
        const double angle = i * std::numbers::pi / 8;
        const double radius = (i % 2 == 0) ? 7.0 : 5.0;
        outline << QPointF(7.5 + radius * std::cos(angle), 7.5 + radius * std::sin(angle));
    }
    painter.drawPolygon(outline);
    painter.setBrush(Ground);
    painter.drawEllipse(QPointF(7.5, 7.5), 2.0, 2.0);
    return image;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // One unit of the 16-unit design grid in pixels: 1, 2 or 3 for the sizes 16, 32 and 48.
        // Positions and pen widths are multiples of it, so the three images keep the same
        // proportions.
        const double u = size / 16.0;
        painter.setPen(QPen(QColor(90, 50, 10), u));
        painter.setBrush(QColor(180, 120, 50));
        painter.drawRoundedRect(QRectF(2 * u, 2 * u, 12 * u, 13.5 * u), u, u);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(3.5 * u, 4 * u, 9 * u, 10 * u));
        painter.setBrush(QColor(120, 120, 120));
        painter.drawRoundedRect(QRectF(5 * u, 0.5 * u, 6 * u, 3 * u), u / 2, u / 2);
        painter.setPen(QPen(QColor(0, 0, 128), u * 0.8));
        for (double y = 6; y <= 12; y += 2)
            painter.drawLine(QPointF(5 * u, y * u), QPointF(11 * u, y * u));
        // Painting has to be finished before the image is converted to a pixmap.
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
