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
constexpr UINT CM_FONTCHANGED = 0xB008;
constexpr UINT CM_PARENTFONTCHANGED = 0xB009;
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

enum TDragMode : std::uint8_t { dmManual, dmAutomatic };
enum TDragState : std::uint8_t { dsDragEnter, dsDragLeave, dsDragMove };
using TCursor = std::int16_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;

// Runs an event handler through the application's dispatch point, when there is one.
void RunEventHandler(const std::function<void()>& handler);

class TControl;
class TPopupMenu;
using TNotifyEvent = std::function<void(TControl* Sender)>;
using TMouseEvent =
    std::function<void(TControl* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TControl* Sender, TShiftState Shift, int X, int Y)>;
using TDragDropEvent = std::function<void(TControl* Sender, TControl* Source, int X, int Y)>;
using TDragOverEvent = std::function<void(TControl* Sender, TControl* Source, int X, int Y,
                                          TDragState State, bool& Accept)>;
using TEndDragEvent = std::function<void(TControl* Sender, TControl* Target, int X, int Y)>;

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

    // While true the font is the parent's and follows it; a change of Font turns it off.
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);
    TFont Font;

    // The hint shows as a tooltip while the hints are on: ShowHint, or the parent's while
    // ParentShowHint holds; the toolkit's windows show their controls' hints. Setting
    // ShowHint turns ParentShowHint off.
    QString Hint() const { return hint_; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool showHint);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool parentShowHint);
    // Whether the hint shows at all.
    bool HintShown() const { return parentShowHint_ || showHint_; }

    // Opens at the pointer on a right click.
    TPopupMenu* PopupMenu = nullptr;

    // Dragging within the program's windows: with dmAutomatic a left press starts it, with
    // dmManual BeginDrag does. The pointer shows DragCursor over a control that accepts the
    // drop and crNoDrop elsewhere; the release drops on an accepting control and ends the
    // drag. While it lasts the control gets no other mouse events.
    TDragMode DragMode = dmManual;
    TCursor DragCursor = crDrag;
    void BeginDrag(bool immediate, int threshold = -1);
    void EndDrag(bool drop);
    bool Dragging() const;
    // Asks the control whether it takes the dragged source at the point (false unless its
    // OnDragOver accepts), and drops the source on it.
    virtual void DragOver(TControl* source, int x, int y, TDragState state, bool& accept);
    virtual void DragDrop(TControl* source, int x, int y);

    LRESULT Perform(UINT msg, WPARAM wParam, LPARAM lParam);
    // Asks for a paint later; never paints at once.
    virtual void Invalidate() {}

    // The platform's mouse input, in client coordinates: a left press captures the mouse
    // and arms a click, which the left release inside the client rectangle fires.
    void MousePress(TMouseButton button, TShiftState shift, int x, int y, bool doubleClick);
    void MouseRelease(TMouseButton button, TShiftState shift, int x, int y);
    bool MouseCapture() const { return mouseCapture_; }

    void MouseMotion(TShiftState shift, int x, int y);

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TEndDragEvent OnEndDrag;

    // Every live control, in the order they were made.
    static const QList<TControl*>& AllControls();

protected:
    virtual void WndProc(TMessage& message);
    virtual void Click();
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void DoEndDrag(TControl* target, int x, int y);
    // The hint or whether it shows changed.
    virtual void HintChanged() {}
    // The bounds, the visibility, the enabled state or the parent changed.
    virtual void PlacementChanged() {}

private:
    void TakeParentFont();
    void FontChanged();
    // The drag's part of a mouse move on the source: true when the drag took it.
    bool DragMotion(int x, int y);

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
    bool takingParentFont_ = false;
    QString hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    bool mouseCapture_ = false;
    bool clicked_ = false;
};
