#include "platform/toolkit/control.h"

#include "platform/toolkit/application.h"
#include "platform/toolkit/dialog_char.h"
#include "platform/toolkit/popup_menu.h"
#include "platform/toolkit/widget_font.h"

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
    InstallDialogCharOffer();
    Font.OnChange = [this] { FontChanged(); };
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
    if (parentFont_)
        TakeParentFont();
}

void TControl::SetParentFont(bool parentFont) {
    if (parentFont == parentFont_)
        return;
    parentFont_ = parentFont;
    if (parentFont_)
        TakeParentFont();
}

void TControl::TakeParentFont() {
    const TFont* shown = ShownFont(parent_);
    if (!shown)
        return;
    takingParentFont_ = true;
    Font.Assign(*shown);
    takingParentFont_ = false;
}

void TControl::FontChanged() {
    if (!takingParentFont_)
        parentFont_ = false;
    Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::SetHint(const QString& hint) {
    if (hint == hint_)
        return;
    hint_ = hint;
    HintChanged();
}

void TControl::SetShowHint(bool showHint) {
    parentShowHint_ = false;
    showHint_ = showHint;
    HintChanged();
}

void TControl::SetParentShowHint(bool parentShowHint) {
    parentShowHint_ = parentShowHint;
    HintChanged();
}

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
    // The result starts at 0, so a message that WndProc leaves alone reads as unhandled to
    // OfferDialogChar.
    TMessage message{msg, wParam, lParam, 0};
    WndProc(message);
    return message.Result;
}

void TControl::WndProc(TMessage& message) {
    switch (message.Msg) {
    case CM_ENABLEDCHANGED:
    case CM_FONTCHANGED:
        Invalidate();
        break;
    case CM_PARENTFONTCHANGED:
        if (parentFont_)
            TakeParentFont();
        break;
    default:
        break;
    }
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

void TControl::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
}

void TControl::MouseMotion(TShiftState shift, int x, int y) {
    if (!DragMotion(x, y))
        MouseMove(shift, x, y);
}

void TControl::MousePress(TMouseButton button, TShiftState shift, int x, int y, bool doubleClick) {
    // An automatic drag takes the left press for itself.
    if (button == mbLeft && DragMode == dmAutomatic) {
        BeginDrag(true);
        return;
    }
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
    if (Dragging()) {
        if (button == mbLeft)
            EndDrag(true);
        return;
    }
    if (button == mbLeft) {
        mouseCapture_ = false;
        if (clicked_) {
            clicked_ = false;
            const TRect client = ClientRect();
            if (x >= client.Left && x < client.Right && y >= client.Top && y < client.Bottom)
                Click();
        }
    }
    MouseUp(button, shift, x, y);
    if (button == mbRight && PopupMenu && parent_)
        PopupMenu->Popup(parent_->mapToGlobal(QPoint(left_ + x, top_ + y)));
}
