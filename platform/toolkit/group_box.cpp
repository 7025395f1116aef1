#include "platform/toolkit/group_box.h"

#include "platform/toolkit/widget_font.h"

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
