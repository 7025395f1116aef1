/*
 * Builds a title bar from child widgets and steers the window through it. The constructor ties the
 * buttons to the window, painting reads the window's active state afresh, and a left press hands
 * the move to the window system. The bar watches no window events itself, so its window has to
 * call UpdateState after a maximise or restore and repaint the bar when activation changes.
 */
#include "platform/toolkit/caption_bar.h"

#include "platform/graphics/colors.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWindow>

namespace {
QToolButton* SystemButton(QWidget* parent, QStyle::StandardPixmap pixmap) {
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(pixmap));
    button->setFixedSize(18, 16);
    // Keeps the keyboard focus where it was when a title-bar button is clicked.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

TCaptionBar::TCaptionBar(QWidget* window, bool sizeable)
    : QWidget(window), window_(window), sizeable_(sizeable) {
    setFixedHeight(BarHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(2);
    icon_ = new QLabel(this);
    icon_->setFixedSize(16, 16);
    caption_ = new QLabel(this);
    QFont font = caption_->font();
    font.setBold(true);
    caption_->setFont(font);
    // Made without a parent; addLayout below places it in the bar's own layout, which then owns
    // it.
    buttonRow_ = new QHBoxLayout;
    buttonRow_->setSpacing(0);
    minimize_ = SystemButton(this, QStyle::SP_TitleBarMinButton);
    maximize_ = SystemButton(this, QStyle::SP_TitleBarMaxButton);
    close_ = SystemButton(this, QStyle::SP_TitleBarCloseButton);
    row->addWidget(icon_);
    // The stretch of 1 gives the caption the spare width, which holds the buttons at the right
    // edge.
    row->addWidget(caption_, 1);
    row->addLayout(buttonRow_);
    row->addWidget(minimize_);
    row->addWidget(maximize_);
    row->addSpacing(2);
    row->addWidget(close_);
    connect(minimize_, &QToolButton::clicked, window_, &QWidget::showMinimized);
    connect(maximize_, &QToolButton::clicked, this, &TCaptionBar::ToggleMaximized);
    connect(close_, &QToolButton::clicked, window_, &QWidget::close);
    // Hidden rather than left out, so both pointers stay valid and UpdateState needs no test for a
    // fixed-size window.
    minimize_->setVisible(sizeable_);
    maximize_->setVisible(sizeable_);
}

void TCaptionBar::SetCaption(const QString& caption) {
    caption_->setText(caption);
}

void TCaptionBar::SetIcon(const QIcon& icon) {
    icon_->setPixmap(icon.pixmap(16, 16));
}

void TCaptionBar::UpdateState() {
    maximize_->setIcon(style()->standardIcon(
        window_->isMaximized() ? QStyle::SP_TitleBarNormalButton : QStyle::SP_TitleBarMaxButton));
}

void TCaptionBar::ToggleMaximized() {
    if (window_->isMaximized())
        window_->showNormal();
    else
        window_->showMaximized();
}

void TCaptionBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool active = window_->isActiveWindow();
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0, ToQColor(active ? clActiveCaption : clInactiveCaption));
    gradient.setColorAt(1, ToQColor(active ? clGradientActiveCaption : clGradientInactiveCaption));
    painter.fillRect(rect(), gradient);
    QPalette palette = caption_->palette();
    palette.setColor(QPalette::WindowText,
                     ToQColor(active ? clCaptionText : clInactiveCaptionText));
    // Setting a palette makes the label repaint, so it is set only when the text colour really
    // differs.
    if (palette != caption_->palette())
        caption_->setPalette(palette);
}

void TCaptionBar::mousePressEvent(QMouseEvent* event) {
    // The window handle is null until the native window exists, and the system move needs it.
    if (event->button() == Qt::LeftButton && window_->windowHandle())
        window_->windowHandle()->startSystemMove();
}

void TCaptionBar::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && sizeable_)
        ToggleMaximized();
}
