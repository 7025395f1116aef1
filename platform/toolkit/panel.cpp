#include "platform/toolkit/panel.h"

#include "platform/graphics/frame3d.h"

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
    Frame3D(painter, width(), height(), clBtnHighlight, clBtnShadow);
}
