/*
 * Holds a control's state apart from any widget and reports changes through overridable hooks. The
 * setters skip equal values, store the new one, then call PlacementChanged or send a message
 * through Perform to WndProc. One shared list holds the controls from constructor to destructor.
 * MousePress arms a click, and MouseRelease fires or drops it.
 */
#include "platform/toolkit/control.h"

#include "platform/toolkit/application.h"
#include "platform/toolkit/dialog_char.h"

namespace {
QList<TControl*>& registry() {
    static QList<TControl*> controls;
    return controls;
}
} // namespace

void RunEventHandler(const std::function<void()>& handler) {
    if (Application)
        Application->Dispatch(handler);
    else
        handler();
}

TControl::TControl(QObject* owner) : QObject(owner) {
    registry().append(this);
    // Called for each control, but the filter goes in once, at the first call that finds an
    // application object.
    InstallDialogCharOffer();
}

TControl::~TControl() {
    registry().removeOne(this);
}

const QList<TControl*>& TControl::AllControls() {
    return registry();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    PlacementChanged();
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    PlacementChanged();
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    // Both notices come after enabled_ is stored, so overrides read the new state.
    PlacementChanged();
    Perform(CM_ENABLEDCHANGED, 0, 0);
}

void TControl::SetCaption(const QByteArray& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    Perform(CM_TEXTCHANGED, 0, 0);
}

void TControl::SetParent(QWidget* parent) {
    if (parent == parent_)
        return;
    parent_ = parent;
    PlacementChanged();
}

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
    // The result starts at 0, so a message that WndProc leaves alone reads as unhandled to
    // OfferDialogChar.
    TMessage message{msg, wParam, lParam, 0};
    WndProc(message);
    return message.Result;
}

void TControl::WndProc(TMessage& message) {
    if (message.Msg == CM_ENABLEDCHANGED)
        Invalidate();
}

void TControl::Click() {
    if (OnClick)
        OnClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp)
        OnMouseUp(this, button, shift, x, y);
}

void TControl::MousePress(TMouseButton button, TShiftState shift, int x, int y, bool doubleClick) {
    // Without double clicks in the style, the second press of one is a plain press.
    if (doubleClick && (controlStyle_ & csDoubleClicks))
        shift |= ssDouble;
    if (button == mbLeft) {
        if (controlStyle_ & csCaptureMouse)
            mouseCapture_ = true;
        if (controlStyle_ & csClickEvents)
            clicked_ = true;
    }
    MouseDown(button, shift, x, y);
}

void TControl::MouseRelease(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) {
        mouseCapture_ = false;
        if (clicked_) {
            // Disarmed before Click runs, so a release caused by the handler cannot fire the same
            // click again.
            clicked_ = false;
            const TRect client = ClientRect();
            // Right and bottom are exclusive: at a width of 20, x counts as inside from 0 to 19.
            if (x >= client.Left && x < client.Right && y >= client.Top && y < client.Bottom)
                Click();
        }
    }
    // Follows Click on the same object, so a click handler must not delete the control.
    MouseUp(button, shift, x, y);
}
