// Dragging one control onto another within the program's windows.
#include "platform/toolkit/control.h"

#include <QApplication>
#include <QCursor>
#include <QStyleHints>
#include <QWidget>

namespace {

struct DragState {
    QPointer<TControl> source;
    bool started = false; // false while a threshold is still to be passed
    QPoint startedAt;     // where BeginDrag found the pointer
    int threshold = 0;
    QPointer<TControl> target; // the control under the pointer, told of the drag
    bool accepted = false;     // whether the target accepts the drop there
};

DragState& Drag() {
    static DragState state;
    return state;
}

QPoint GlobalOf(const TControl& control, int x, int y) {
    return control.Parent()->mapToGlobal(QPoint(control.Left() + x, control.Top() + y));
}

QPoint LocalOf(const TControl& control, const QPoint& global) {
    return control.Parent()->mapFromGlobal(global) - QPoint(control.Left(), control.Top());
}

// The shown, enabled control under the point, the last made first, in the window there.
TControl* ControlAt(const QPoint& global) {
    const QWidget* under = QApplication::widgetAt(global);
    if (!under)
        return nullptr;
    const QList<TControl*>& controls = TControl::AllControls();
    for (auto it = controls.crbegin(); it != controls.crend(); ++it) {
        TControl* control = *it;
        if (!control->Parent() || !control->Visible() || !control->Enabled() ||
            control->Parent()->window() != under->window() || !control->Parent()->isVisible())
            continue;
        const QPoint at = LocalOf(*control, global);
        if (at.x() >= 0 && at.y() >= 0 && at.x() < control->Width() && at.y() < control->Height())
            return control;
    }
    return nullptr;
}

Qt::CursorShape ShapeOf(TCursor cursor) {
    switch (cursor) {
    case crDrag:
        return Qt::DragMoveCursor;
    case crNoDrop:
        return Qt::ForbiddenCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// Tells the controls under the pointer of the drag's move and shows whether a drop is taken.
void MoveDrag(const QPoint& global) {
    DragState& drag = Drag();
    TControl* now = ControlAt(global);
    if (drag.target && drag.target != now) {
        const QPoint at = LocalOf(*drag.target, global);
        bool ignored = false;
        RunEventHandler(
            [&] { drag.target->DragOver(drag.source, at.x(), at.y(), dsDragLeave, ignored); });
        drag.target = nullptr;
        drag.accepted = false;
    }
    if (now && drag.source) {
        const TDragState state = drag.target == now ? dsDragMove : dsDragEnter;
        drag.target = now;
        const QPoint at = LocalOf(*now, global);
        bool accept = false;
        RunEventHandler([&] { now->DragOver(drag.source, at.x(), at.y(), state, accept); });
        drag.accepted = accept;
    }
    const TCursor cursor = drag.accepted && drag.source ? drag.source->DragCursor : crNoDrop;
    QApplication::changeOverrideCursor(QCursor(ShapeOf(cursor)));
}

void StartDrag(const QPoint& global) {
    Drag().started = true;
    QApplication::setOverrideCursor(QCursor(ShapeOf(crNoDrop)));
    MoveDrag(global);
}

} // namespace

void TControl::BeginDrag(bool immediate, int threshold) {
    if (Drag().source || !Parent())
        return;
    DragState& drag = Drag();
    drag = DragState{};
    drag.source = this;
    drag.startedAt = QCursor::pos();
    drag.threshold =
        threshold >= 0 ? threshold : QGuiApplication::styleHints()->startDragDistance();
    if (immediate)
        StartDrag(drag.startedAt);
}

bool TControl::Dragging() const {
    return Drag().source == this;
}

void TControl::EndDrag(bool drop) {
    DragState& drag = Drag();
    if (drag.source != this)
        return;
    const QPoint global = QCursor::pos();
    const bool started = drag.started;
    QPointer<TControl> target = drop && started && drag.accepted ? drag.target : nullptr;
    if (started)
        QApplication::restoreOverrideCursor();
    drag = DragState{};
    if (!started)
        return;
    if (target) {
        const QPoint at = LocalOf(*target, global);
        RunEventHandler([&] { target->DragDrop(this, at.x(), at.y()); });
    }
    const QPoint here = LocalOf(*this, global);
    RunEventHandler([&] { DoEndDrag(target, here.x(), here.y()); });
}

bool TControl::DragMotion(int x, int y) {
    DragState& drag = Drag();
    if (drag.source != this)
        return false;
    const QPoint global = GlobalOf(*this, x, y);
    if (!drag.started) {
        if ((global - drag.startedAt).manhattanLength() > drag.threshold)
            StartDrag(global);
        return true;
    }
    MoveDrag(global);
    return true;
}

void TControl::DragOver(TControl* source, int x, int y, TDragState state, bool& accept) {
    // A control without a handler takes no drop.
    accept = false;
    if (OnDragOver) {
        accept = true;
        OnDragOver(this, source, x, y, state, accept);
    }
}

void TControl::DragDrop(TControl* source, int x, int y) {
    if (OnDragDrop)
        OnDragDrop(this, source, x, y);
}

void TControl::DoEndDrag(TControl* target, int x, int y) {
    if (OnEndDrag)
        OnEndDrag(this, target, x, y);
}
