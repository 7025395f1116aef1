#include "platform/toolkit/graphic_control.h"

#include "platform/toolkit/mouse_input.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

// The control's place on its parent: a child widget with no background of its own that
// hands paints and mouse input to the control.
class GraphicSurface : public QWidget {
public:
    GraphicSurface(TGraphicControl* control, QWidget* parent) : QWidget(parent), control_(control) {
        // Moves reach the control with no button held too.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        // Only the part that needs it is painted, however large the control.
        painter.setClipRegion(event->region());
        // The context stands for the local painter, so it is released before the painter ends with
        // this function.
        const HDC dc = CreatePainterDC(&painter);
        RunEventHandler([&] { control_->Perform(WM_PAINT, dc, 0); });
        ReleasePainterDC(dc);
    }

    // The parent's font reaches the surface as it reaches every child that keeps its own.
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
            RunEventHandler([&] { control_->Perform(CM_PARENTFONTCHANGED, 0, 0); });
        QWidget::changeEvent(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        RunEventHandler([&] { control_->MouseMotion(ShiftStateOf(event), at.x(), at.y()); });
    }

    void mousePressEvent(QMouseEvent* event) override { Press(event, false); }
    // Qt reports the second press of a double click as this event instead of a press, so it is
    // forwarded as a press with the flag set.
    void mouseDoubleClickEvent(QMouseEvent* event) override { Press(event, true); }

    void mouseReleaseEvent(QMouseEvent* event) override {
        const auto button = MouseButtonOf(event);
        if (!button)
            return;
        const QPoint at = event->position().toPoint();
        // Only the left button captures the mouse; another button's release away from the
        // control does not reach it.
        if (*button != mbLeft && !rect().contains(at))
            return;
        RunEventHandler(
            [&] { control_->MouseRelease(*button, ShiftStateOf(event), at.x(), at.y()); });
    }

private:
    void Press(QMouseEvent* event, bool doubleClick) {
        const auto button = MouseButtonOf(event);
        if (!button)
            return;
        const QPoint at = event->position().toPoint();
        RunEventHandler([&] {
            control_->MousePress(*button, ShiftStateOf(event), at.x(), at.y(), doubleClick);
        });
    }

    TGraphicControl* control_;
};

TGraphicControl::TGraphicControl(QObject* owner) : TControl(owner) {}

TGraphicControl::~TGraphicControl() {
    // The parent may have destroyed the surface already as its child; the QPointer is then null
    // and the delete does nothing.
    delete surface_.data();
}

void TGraphicControl::Invalidate() {
    if (surface_)
        surface_->update();
}

void TGraphicControl::WndProc(TMessage& message) {
    if (message.Msg != WM_PAINT) {
        TControl::WndProc(message);
        return;
    }
    if (!DeviceContextOf(static_cast<HDC>(message.WParam)))
        return;
    Canvas.SetHandle(static_cast<HDC>(message.WParam));
    try {
        Paint();
    } catch (...) {
        // The context is released once the message is done, so the canvas must let go of it on the
        // failing path too.
        Canvas.SetHandle(0);
        throw;
    }
    Canvas.SetHandle(0);
}

void TGraphicControl::HintChanged() {
    if (surface_)
        surface_->setToolTip(HintShown() ? Hint() : QString());
}

void TGraphicControl::PlacementChanged() {
    if (!Parent()) {
        delete surface_.data();
        return;
    }
    if (!surface_) {
        surface_ = new GraphicSurface(this, Parent());
        HintChanged();
    } else if (surface_->parentWidget() != Parent())
        surface_->setParent(Parent());
    constexpr int largest = QWIDGETSIZE_MAX;
    surface_->setGeometry(Left(), Top(), std::clamp(Width(), 0, largest),
                          std::clamp(Height(), 0, largest));
    surface_->setAttribute(Qt::WA_TransparentForMouseEvents, !Enabled());
    surface_->setVisible(Visible());
}
