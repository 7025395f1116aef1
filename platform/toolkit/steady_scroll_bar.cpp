#include "platform/toolkit/steady_scroll_bar.h"

#include <QStyle>
#include <QStyleOptionSlider>

SteadyScrollBar::Look SteadyScrollBar::Current() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    Look look;
    constexpr std::array<QStyle::SubControl, 8> parts = {
        QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddPage,
        QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarFirst,   QStyle::SC_ScrollBarLast,
        QStyle::SC_ScrollBarSlider,  QStyle::SC_ScrollBarGroove};
    for (std::size_t i = 0; i < parts.size(); ++i)
        look.parts[i] = style()->subControlRect(QStyle::CC_ScrollBar, &option, parts[i], this);
    look.empty = minimum() == maximum();
    look.atMinimum = value() == minimum();
    look.atMaximum = value() == maximum();
    return look;
}

void SteadyScrollBar::sliderChange(SliderChange change) {
    // A bar that fades in and out shows each move of its value.
    if (style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this)) {
        QScrollBar::sliderChange(change);
        return;
    }
    // The look is compared once the changes of the moment are done. A queued call comes before
    // the window's repaint, which Qt posts at a lower priority.
    if (comparing_)
        return;
    comparing_ = true;
    QMetaObject::invokeMethod(this, &SteadyScrollBar::Compare, Qt::QueuedConnection);
}

void SteadyScrollBar::Compare() {
    comparing_ = false;
    if (!painted_ || *painted_ != Current())
        update();
}

void SteadyScrollBar::paintEvent(QPaintEvent* event) {
    painted_ = Current();
    QScrollBar::paintEvent(event);
}
