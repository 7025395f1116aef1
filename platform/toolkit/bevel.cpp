/*
 * Paints one shadow-and-highlight frame over the widget's current size, so a resize leaves no
 * stored geometry to refresh.
 */
#include "platform/toolkit/bevel.h"

#include "platform/graphics/frame3d.h"

#include <QPainter>

TBevel::TBevel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Frame3D(painter, width(), height(), clBtnShadow, clBtnHighlight);
}
