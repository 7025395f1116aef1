#include "platform/toolkit/group_box.h"

#include "platform/graphics/frame3d.h"
#include "platform/toolkit/widget_font.h"

#include <QPainter>

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) {
    // The caption's font is the box's own; the controls inside take theirs separately.
    Font.OnChange = [this] { SetWidgetFont(*this, Font, QPalette::WindowText); };
    Font.OnChange();
    SetColor(color_);
}

void TGroupBox::SetColor(TColor color) {
    color_ = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    setPalette(palette);
    setAutoFillBackground(true);
}

void TGroupBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    RunMouseDown(OnMouseDown, event);
}

void TGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int line = metrics.height() / 2;
    const int width = this->width() - 1;
    const int height = this->height() - line - 1;
    painter.translate(0, line);
    Frame3D(painter, width, height, clBtnShadow, clBtnShadow);
    painter.translate(1, 1);
    Frame3D(painter, width, height, clBtnHighlight, clBtnHighlight);
    painter.resetTransform();
    if (title().isEmpty())
        return;
    const int textWidth = metrics.horizontalAdvance(title());
    painter.fillRect(QRect(6, 0, textWidth + 4, metrics.height()), ToQColor(color_));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(8, 0, textWidth, metrics.height()), Qt::AlignLeft | Qt::AlignTop,
                     title());
}
