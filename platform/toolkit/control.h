#pragma once

#include "platform/graphics/font.h"
#include "platform/graphics/rect.h"
#include "platform/system/types.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>

constexpr UINT WM_PAINT = 0x000F;
constexpr UINT CM_DIALOGCHAR = 0xB006;
constexpr UINT CM_ENABLEDCHANGED = 0xB00C;
constexpr UINT CM_TEXTCHANGED = 0xB012;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftStateFlag : std::uint8_t {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
};
using TShiftState = std::uint8_t;

enum TControlStyleFlag : std::uint32_t {
    csCaptureMouse = 1,
    csClickEvents = 2,
    csSetCaption = 4,
    csDoubleClicks = 8,
};
using TControlStyle = std::uint32_t;

// Runs an event handler through the application's dispatch point, when there is one.
void RunEventHandler(const std::function<void()>& handler);

class TControl;
using TNotifyEvent = std::function<void(TControl* Sender)>;
using TMouseEvent =
    std::function<void(TControl* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

// A control of a window: its bounds in its parent, visibility, enabled state and caption,
// its messages and its mouse methods. The owner frees it; the parent shows it.
class TControl : public QObject {
public:
    explicit TControl(QObject* owner);
    ~TControl() override;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
    void SetTop(int top) { SetBounds(left_, top, width_, height_); }
    void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
    void SetBounds(int left, int top, int width, int height);
    TRect ClientRect() const { return Rect(0, 0, width_, height_); }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // A change sends CM_ENABLEDCHANGED.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // A change sends CM_TEXTCHANGED.
    QByteArray Caption() const { return caption_; }
    void SetCaption(const QByteArray& caption);

    QWidget* Parent() const { return parent_; }
    void SetParent(QWidget* parent);

    TControlStyle ControlStyle() const { return controlStyle_; }
    void SetControlStyle(TControlStyle style) { controlStyle_ = style; }

    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont) { parentFont_ = parentFont; }
    TFont Font;

    LRESULT Perform(UINT msg, WPARAM wParam, LPARAM lParam);
    // Asks for a paint later; never paints at once.
    virtual void Invalidate() {}

    // The platform's mouse input, in client coordinates: a left press captures the mouse
    // and arms a click, which the left release inside the client rectangle fires.
    void MousePress(TMouseButton button, TShiftState shift, int x, int y, bool doubleClick);
    void MouseRelease(TMouseButton button, TShiftState shift, int x, int y);
    bool MouseCapture() const { return mouseCapture_; }

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;

    // Every live control, in the order they were made.
    static const QList<TControl*>& AllControls();

protected:
    virtual void WndProc(TMessage& message);
    virtual void Click();
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    // The bounds, the visibility, the enabled state or the parent changed.
    virtual void PlacementChanged() {}

private:
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    QByteArray caption_;
    QPointer<QWidget> parent_;
    TControlStyle controlStyle_ = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
    bool parentFont_ = true;
    bool mouseCapture_ = false;
    bool clicked_ = false;
};
