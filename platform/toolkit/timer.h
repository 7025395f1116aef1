#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

// A message-driven timer: its event runs on the user-interface thread once per interval,
// also inside the loops of message boxes, menus and dialogs.
class TTimer : public QObject {
public:
    explicit TTimer(QObject* owner = nullptr);

    bool Enabled() const { return enabled_; }
    // Writing the value it already has changes nothing; switching on starts a fresh
    // interval.
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);

    // Runs the event as one tick does. A tick that comes while the previous event is still
    // running (its error box open, say) is skipped, so its reports never pile up.
    void Tick();

    // Leaves out the ticks until Wake, for an event that knows they would find nothing to do;
    // the timer stays enabled. Asked from inside the event, it holds only when nothing woke the
    // timer meanwhile.
    void Sleep();
    // The ticks come back on the beat they kept before the sleep, not a fresh interval later.
    void Wake();

    // A timer without an event does not run, as the class library's timers do not.
    const std::function<void()>& OnTimer() const { return onTimer_; }
    void SetOnTimer(std::function<void()> handler);

private:
    void Update();
    void Beat();

    std::function<void()> onTimer_;
    QTimer timer_;
    bool enabled_ = true;
    int interval_ = 1000;
    bool inEvent_ = false;
    bool asleep_ = false;
    bool wokenInEvent_ = false;
    // Since the start of the running interval: the beat that a wake keeps.
    QElapsedTimer beat_;
};
