#pragma once

#include "platform/toolkit/control.h"

#include <QMouseEvent>

#include <functional>
#include <optional>

// A press on a control that is not a TControl: the button, the shift state and the point.
using TMouseDownEvent = std::function<void(TMouseButton Button, TShiftState Shift, int X, int Y)>;

// The library's button for Qt's, when it has one.
std::optional<TMouseButton> MouseButtonOf(const QMouseEvent* event);
// The keys and buttons held, the event's own button included.
TShiftState ShiftStateOf(const QMouseEvent* event);
// Runs the handler for a press, when there is one and the button is one of the three.
void RunMouseDown(const TMouseDownEvent& handler, const QMouseEvent* event);
