#include "platform/toolkit/timer.h"

#include "platform/toolkit/application.h"

TTimer::TTimer(QObject* owner) : QObject(owner) {
    connect(&timer_, &QTimer::timeout, this, &TTimer::Beat);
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
    asleep_ = false;
    if (enabled_ && interval_ > 0 && onTimer_) {
        timer_.start(interval_);
        beat_.start();
    }
}

// The first tick after a wake comes at the part of the interval that was left.
void TTimer::Beat() {
    if (timer_.interval() != interval_)
        timer_.start(interval_);
    Tick();
}

void TTimer::Sleep() {
    if (inEvent_ && wokenInEvent_)
        return;
    asleep_ = true;
    timer_.stop();
}

void TTimer::Wake() {
    if (inEvent_)
        wokenInEvent_ = true;
    if (!asleep_)
        return;
    asleep_ = false;
    if (!enabled_ || interval_ <= 0 || !onTimer_)
        return;
    timer_.start(static_cast<int>(interval_ - beat_.elapsed() % interval_));
}

void TTimer::Tick() {
    if (inEvent_ || !onTimer_)
        return;
    inEvent_ = true;
    wokenInEvent_ = false;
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
