#include "platform/toolkit/panel.h"

#include <QPainter>

TPanel::TPanel(QWidget* parent) : QWidget(parent) {
    // A press on the panel stays with it, as with any window of its own.
    setAttribute(Qt::WA_NoMousePropagation);
}

void TPanel::SetColor(TColor color) {
    color_ = color;
    update();
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
    bevel_ = bevel;
    update();
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(color_));
    if (bevel_ != TBevelCut::bvRaised)
        return;
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setPen(ToQColor(clBtnHighlight));
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(ToQColor(clBtnShadow));
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
}
