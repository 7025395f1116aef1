/*
 * Translates Qt mouse events into the library's buttons and shift flags, and passes presses to a
 * handler in those terms.
 */
#include "platform/toolkit/mouse_input.h"

std::optional<TMouseButton> MouseButtonOf(const QMouseEvent* event) {
    switch (event->button()) {
    case Qt::LeftButton:
        return mbLeft;
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        // Further buttons, such as back and forward, have no counterpart, and RunMouseDown drops
        // their presses.
        return std::nullopt;
    }
}

TShiftState ShiftStateOf(const QMouseEvent* event) {
    TShiftState shift = 0;
    const auto modifiers = event->modifiers();
    // On a release, Qt's buttons() no longer contains the button let go, so the event's own button
    // is added.
    const auto buttons = event->buttons() | event->button();
    if (modifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (modifiers & Qt::AltModifier)
        shift |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    if (buttons & Qt::LeftButton)
        shift |= ssLeft;
    if (buttons & Qt::RightButton)
        shift |= ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= ssMiddle;
    return shift;
}

void RunMouseDown(const TMouseDownEvent& handler, const QMouseEvent* event) {
    const auto button = MouseButtonOf(event);
    if (!handler || !button)
        return;
    // The position is fractional and relative to the receiving widget; it is rounded to whole
    // pixels.
    const QPoint at = event->position().toPoint();
    RunEventHandler([&] { handler(*button, ShiftStateOf(event), at.x(), at.y()); });
}
