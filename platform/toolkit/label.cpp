/*
 * A static text that keeps its size matched to its content: a new caption, a font change or a
 * switch of AutoSize ends in Fit, which takes the size hint while AutoSize is on.
 */
#include "platform/toolkit/label.h"

#include "platform/toolkit/widget_font.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
    Font.OnChange = [this] { ApplyFont(); };
    // Setting the callback does not run it, so the starting font is applied by hand.
    ApplyFont();
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    Fit();
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    Fit();
}

void TLabel::ApplyFont() {
    SetWidgetFont(*this, Font, QPalette::WindowText);
    Fit();
}

void TLabel::Fit() {
    if (autoSize_)
        resize(sizeHint());
}

void TLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    RunMouseDown(OnMouseDown, event);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        OnClick)
        RunEventHandler(OnClick);
}
