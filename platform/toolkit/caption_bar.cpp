#include "platform/toolkit/caption_bar.h"

#include "platform/graphics/colors.h"
#include "platform/toolkit/title_bar_icons.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWindow>

#include <functional>
#include <utility>
#include <vector>

namespace {
QToolButton* SystemButton(QWidget* parent, QStyle::StandardPixmap pixmap) {
    auto* button = new QToolButton(parent);
    button->setIcon(TitleBarIcon(*parent->style(), pixmap));
    button->setFixedSize(18, 16);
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
    // The window's minimum keeps this much of its caption in view.
    caption_->setMinimumWidth(caption_->fontMetrics().horizontalAdvance(QStringLiteral("Nor...")));
    buttonRow_ = new QHBoxLayout;
    buttonRow_->setSpacing(0);
    minimize_ = SystemButton(this, QStyle::SP_TitleBarMinButton);
    maximize_ = SystemButton(this, QStyle::SP_TitleBarMaxButton);
    close_ = SystemButton(this, QStyle::SP_TitleBarCloseButton);
    row->addWidget(icon_);
    row->addWidget(caption_, 1);
    row->addLayout(buttonRow_);
    row->addWidget(minimize_);
    row->addWidget(maximize_);
    row->addSpacing(2);
    row->addWidget(close_);
    connect(minimize_, &QToolButton::clicked, window_, &QWidget::showMinimized);
    connect(maximize_, &QToolButton::clicked, this, &TCaptionBar::ToggleMaximized);
    connect(close_, &QToolButton::clicked, window_, &QWidget::close);
    minimize_->setVisible(sizeable_);
    maximize_->setVisible(sizeable_);
    ShowIcon();
}

void TCaptionBar::SetCaption(const QString& caption) {
    captionText_ = caption;
    ShowCaption();
}

void TCaptionBar::ShowCaption() {
    caption_->setText(
        caption_->fontMetrics().elidedText(captionText_, Qt::ElideRight, caption_->width()));
}

void TCaptionBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The layout has given the caption its new width already.
    ShowCaption();
}

void TCaptionBar::ShowIcon() {
    icon_->setPixmap(window_->windowIcon().pixmap(16, 16));
}

bool TCaptionBar::event(QEvent* event) {
    if (event->type() == QEvent::WindowIconChange)
        ShowIcon();
    return QWidget::event(event);
}

void TCaptionBar::UpdateState() {
    maximize_->setIcon(TitleBarIcon(*style(), window_->isMaximized()
                                                  ? QStyle::SP_TitleBarNormalButton
                                                  : QStyle::SP_TitleBarMaxButton));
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
    pressedAt_.reset();
    if (event->button() != Qt::LeftButton)
        return;
    if (icon_->geometry().contains(event->position().toPoint())) {
        ShowWindowMenu(mapToGlobal(QPoint(icon_->x(), height())));
        return;
    }
    pressedAt_ = event->globalPosition().toPoint();
}

void TCaptionBar::mouseMoveEvent(QMouseEvent* event) {
    // A move started at the press leaves the window manager moving the window when the
    // release comes before its grab, so the move waits for a real drag.
    if (!pressedAt_ || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint moved = event->globalPosition().toPoint() - *pressedAt_;
    if (moved.manhattanLength() < QApplication::startDragDistance())
        return;
    pressedAt_.reset();
    if (QWindow* handle = window_->windowHandle()) {
        // The window manager moves from where the pointer is now; the way so far is ours.
        window_->move(window_->pos() + moved);
        handle->startSystemMove();
    }
}

void TCaptionBar::mouseReleaseEvent(QMouseEvent*) {
    pressedAt_.reset();
}

void TCaptionBar::mouseDoubleClickEvent(QMouseEvent* event) {
    pressedAt_.reset();
    if (event->button() == Qt::LeftButton && sizeable_ &&
        !icon_->geometry().contains(event->position().toPoint()))
        ToggleMaximized();
}

void TCaptionBar::contextMenuEvent(QContextMenuEvent* event) {
    ShowWindowMenu(event->globalPos());
}

void TCaptionBar::ShowWindowMenu(const QPoint& at) {
    pressedAt_.reset();
    const bool maximized = window_->isMaximized();
    const bool minimized = window_->isMinimized();
    QWindow* handle = window_->windowHandle();
    struct Item {
        QString caption;
        QIcon icon;
        bool enabled;
        std::function<void()> act;
    };
    const std::vector<Item> items = {
        {QStringLiteral("Przywróć"), TitleBarIcon(*style(), QStyle::SP_TitleBarNormalButton),
         sizeable_ && (maximized || minimized), [this] { window_->showNormal(); }},
        {QStringLiteral("Przenieś"), QIcon(), !maximized && handle != nullptr,
         // The window follows the pointer from where it is until a click.
         [handle] { handle->startSystemMove(); }},
        {QStringLiteral("Rozmiar"), QIcon(), sizeable_ && !maximized && handle != nullptr,
         [handle] { handle->startSystemResize(Qt::RightEdge | Qt::BottomEdge); }},
        {QStringLiteral("Minimalizuj"), TitleBarIcon(*style(), QStyle::SP_TitleBarMinButton),
         sizeable_ && !minimized, [this] { window_->showMinimized(); }},
        {QStringLiteral("Maksymalizuj"), TitleBarIcon(*style(), QStyle::SP_TitleBarMaxButton),
         sizeable_ && !maximized, [this] { window_->showMaximized(); }},
        {QStringLiteral("Zamknij\tAlt+F4"), TitleBarIcon(*style(), QStyle::SP_TitleBarCloseButton),
         true, [this] { window_->close(); }},
    };
    QMenu menu(this);
    std::vector<std::pair<QAction*, const Item*>> actions;
    for (const Item& item : items) {
        if (&item == &items.back())
            menu.addSeparator();
        QAction* action = menu.addAction(item.icon, item.caption);
        action->setEnabled(item.enabled);
        actions.emplace_back(action, &item);
    }
    menu.setDefaultAction(actions.back().first);
    // Acted on once the menu has closed, so closing the window never ends its loop.
    const QAction* chosen = menu.exec(at);
    for (const auto& [action, item] : actions)
        if (action == chosen)
            item->act();
}
