#pragma once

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

    std::function<void()> OnTimer;

private:
    void Update();

    QTimer timer_;
    bool enabled_ = true;
    int interval_ = 1000;
    bool inEvent_ = false;
};
