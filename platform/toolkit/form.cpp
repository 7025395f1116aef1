#include "platform/toolkit/form.h"

#include "platform/system/system.h"
#include "platform/toolkit/application.h"
#include "platform/toolkit/caption_bar.h"
#include "platform/toolkit/list_box.h"
#include "platform/toolkit/widget_font.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

TForm::TForm(TFormBorderStyle borderStyle)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), borderStyle_(borderStyle),
      client_(new TAlignArea(this)) {
    if (borderStyle_ != bsNone) {
        captionBar_ = new TCaptionBar(this, borderStyle_ == bsSizeable);
        captionBar_->installEventFilter(this);
        setMouseTracking(true);
        auto* altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
        connect(altF4, &QShortcut::activated, this, &QWidget::close);
    }
    Font.OnChange = [this] { SetWidgetFont(*client_, Font, QPalette::WindowText); };
    Font.OnChange();
    SetColor(color_);
    LayoutChrome();
}

TForm::~TForm() = default;

void TForm::SetCaption(const QString& caption) {
    setWindowTitle(caption);
    if (captionBar_)
        captionBar_->SetCaption(caption);
}

void TForm::SetIcon(const QIcon& icon) {
    setWindowIcon(icon);
}

void TForm::SetBounds(int left, int top, int width, int height) {
    const QSize size = QSize(width, height).expandedTo(minimumSize());
    if (size != this->size())
        CanResize(size);
    setGeometry(QRect(QPoint(left, top), size));
    LayoutChrome();
}

QSize TForm::MinTrackSize() const {
    if (!captionBar_)
        return {};
    return {captionBar_->minimumSizeHint().width() + 2 * FrameWidth,
            TCaptionBar::BarHeight + 2 * FrameWidth};
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == captionBar_ && event->type() == QEvent::LayoutRequest)
        setMinimumSize(MinTrackSize());
    return QWidget::eventFilter(watched, event);
}

QRect TForm::WorkArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void TForm::SetColor(TColor color) {
    color_ = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    setPalette(palette);
    setAutoFillBackground(true);
}

// Qt would make the window anew at its next showing after a change of its stay-on-top flag,
// so the system switches the state on the window itself.
void TForm::SetFormStyle(TFormStyle style) {
    if (style == formStyle_)
        return;
    formStyle_ = style;
    if (testAttribute(Qt::WA_WState_Created))
        CurrentSystem().SetStayOnTop(this, style == fsStayOnTop);
    for (QWidget* child : findChildren<QWidget*>())
        if (auto* list = dynamic_cast<TListBox*>(child))
            list->RecreateWnd();
}

void TForm::setVisible(bool visible) {
    if (visible && isHidden()) {
        // A copy, since the handler may unhook itself.
        if (const auto handler = OnShow; handler && Application)
            Application->Dispatch(handler);
        if (!shownBefore_ && position_ == poDesktopCenter) {
            const QRect desktop = WorkArea();
            move(desktop.x() + (desktop.width() - width()) / 2,
                 desktop.y() + (desktop.height() - height()) / 2);
        }
        if (!shownBefore_ && position_ == poMainFormCenter && Application)
            if (const TForm* main = Application->MainForm(); main && main != this)
                move(main->x() + (main->width() - width()) / 2,
                     main->y() + (main->height() - height()) / 2);
        shownBefore_ = true;
        // The window exists before it is mapped, so it maps in its order.
        winId();
        CurrentSystem().SetStayOnTop(this, formStyle_ == fsStayOnTop);
    }
    QWidget::setVisible(visible);
}

void TForm::SetFocus() {
    if (!isActiveWindow())
        activateWindow();
}

void TForm::DoCreate() {
    if (OnCreate && Application)
        Application->Dispatch(OnCreate);
}

void TForm::CanResize(const QSize& size) {
    int newWidth = size.width();
    int newHeight = size.height();
    bool resize = true;
    if (OnCanResize && Application)
        Application->Dispatch([&] { OnCanResize(newWidth, newHeight, resize); });
}

void TForm::LayoutChrome() {
    laidOut_ = size();
    const int frame = borderStyle_ != bsNone ? FrameWidth : 0;
    int top = frame;
    if (captionBar_) {
        captionBar_->setGeometry(frame, frame, width() - 2 * frame, TCaptionBar::BarHeight);
        top += TCaptionBar::BarHeight;
    }
    // The client area starts below the frame and the 22-pixel bar and ends one frame width above
    // the bottom. The clamp to 0 keeps a very small form from producing negative sizes.
    client_->setGeometry(frame, top, std::max(0, width() - 2 * frame),
                         std::max(0, height() - top - frame));
    client_->Realign();
}

void TForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // LayoutChrome has already handled this size, as when SetBounds ran on a hidden form and Qt
    // delivers the resize event at the show. Returning here avoids a second OnCanResize.
    if (size() == laidOut_)
        return;
    CanResize(size());
    LayoutChrome();
}

void TForm::closeEvent(QCloseEvent* event) {
    // The starting value holds when there is no OnClose handler, so such a form closes.
    TCloseAction action = caHide;
    const bool handled =
        !OnClose || !Application || Application->Dispatch([&] { OnClose(action); });
    // A false result from Dispatch keeps the form open whatever the action says, and so does a
    // handler that chose caNone.
    if (!handled || action == caNone) {
        event->ignore();
        return;
    }
    event->accept();
    // Reached only by an accepted close, so a main form whose handler refuses leaves the
    // application running.
    if (Application && Application->MainForm() == this)
        Application->Terminate();
}

void TForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (!captionBar_)
        return;
    if (event->type() == QEvent::WindowStateChange)
        captionBar_->UpdateState();
    // The bar picks its colours from the active state while painting, so a repaint is enough.
    if (event->type() == QEvent::ActivationChange)
        captionBar_->update();
}

void TForm::paintEvent(QPaintEvent*) {
    if (borderStyle_ == bsNone)
        return;
    QPainter painter(this);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    painter.setPen(ToQColor(cl3DLight));
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    // Drawn after the light lines, so the dark colour wins the two corners they share, top right
    // and bottom left.
    painter.setPen(ToQColor(cl3DDkShadow));
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    painter.setPen(ToQColor(clBtnHighlight));
    painter.drawLine(inner.topLeft(), inner.topRight());
    painter.drawLine(inner.topLeft(), inner.bottomLeft());
    painter.setPen(ToQColor(clBtnShadow));
    painter.drawLine(inner.bottomLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomRight());
}

Qt::Edges TForm::FrameEdges(const QPoint& point) const {
    Qt::Edges edges;
    // An empty set means no resizing here, which also gives fixed-size and maximised forms the
    // normal cursor.
    if (borderStyle_ != bsSizeable || isMaximized())
        return edges;
    // The four tests are independent, so a corner yields two edges: (0, 0) gives left and top.
    if (point.x() < FrameWidth)
        edges |= Qt::LeftEdge;
    if (point.x() >= width() - FrameWidth)
        edges |= Qt::RightEdge;
    if (point.y() < FrameWidth)
        edges |= Qt::TopEdge;
    if (point.y() >= height() - FrameWidth)
        edges |= Qt::BottomEdge;
    return edges;
}

void TForm::mousePressEvent(QMouseEvent* event) {
    const Qt::Edges edges = FrameEdges(event->position().toPoint());
    // A left press on a resize edge goes to the window system and returns early, so it runs no
    // OnMouseDown; a right press there still does.
    if (event->button() == Qt::LeftButton && edges && windowHandle()) {
        windowHandle()->startSystemResize(edges);
        return;
    }
    RunMouseDown(OnMouseDown, event);
}

void TForm::mouseMoveEvent(QMouseEvent* event) {
    const Qt::Edges edges = FrameEdges(event->position().toPoint());
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        // Falling means the diagonal from top left to bottom right; the other two corners take the
        // opposite cursor.
        const bool falling =
            edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge);
        setCursor(falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    } else if (horizontal) {
        setCursor(Qt::SizeHorCursor);
    } else if (vertical) {
        setCursor(Qt::SizeVerCursor);
    } else {
        // Without this the resize cursor would stay on after the pointer leaves the frame.
        unsetCursor();
    }
}
