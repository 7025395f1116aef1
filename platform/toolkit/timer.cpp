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

void TTimer::Update() {
    timer_.stop();
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
}

void TTimer::Tick() {
    if (inEvent_ || !OnTimer)
        return;
    inEvent_ = true;
    struct Leave {
        bool& flag;
        ~Leave() { flag = false; }
    } leave{inEvent_};
    if (Application)
        Application->Dispatch(OnTimer);
    else
        OnTimer();
}
