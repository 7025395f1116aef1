/*
 * Lets Qt handle the mouse event first, then dispatches the matching handler; without an
 * Application the handler does not run.
 */
#include "platform/toolkit/check_box.h"

#include "platform/toolkit/application.h"

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) {
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
}

void TCheckBox::mouseMoveEvent(QMouseEvent* event) {
    QCheckBox::mouseMoveEvent(event);
    if (OnMouseMove && Application)
        Application->Dispatch(OnMouseMove);
}

void TCheckBox::mouseReleaseEvent(QMouseEvent* event) {
    QCheckBox::mouseReleaseEvent(event);
    if (OnMouseUp && Application)
        Application->Dispatch(OnMouseUp);
}
