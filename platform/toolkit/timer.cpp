/*
 * Drives a QTimer that runs only while the timer is enabled and has a positive interval and a
 * handler. Changes to these go through Update, which stops the timer and starts a full interval
 * anew; timeouts arrive at Tick.
 */
#include "platform/toolkit/timer.h"

#include "platform/toolkit/application.h"

TTimer::TTimer(QObject* owner) : QObject(owner) {
    connect(&timer_, &QTimer::timeout, this, &TTimer::Tick);
    Update();
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Update();
}

void TTimer::SetInterval(int milliseconds) {
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    Update();
}

void TTimer::SetOnTimer(std::function<void()> handler) {
    onTimer_ = std::move(handler);
    Update();
}

void TTimer::Update() {
    timer_.stop();
    if (enabled_ && interval_ > 0 && onTimer_)
        timer_.start(interval_);
}

void TTimer::Tick() {
    if (inEvent_ || !onTimer_)
        return;
    inEvent_ = true;
    // Clears the flag even when the handler throws; otherwise later ticks would all be skipped.
    struct Leave {
        bool& flag;
        ~Leave() { flag = false; }
    } leave{inEvent_};
    // A copy, since the handler may replace itself.
    const auto handler = onTimer_;
    if (Application)
        Application->Dispatch(handler);
    else
        handler();
}
