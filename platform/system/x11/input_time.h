#pragma once

#include <QObject>

// The X server time of the latest key or mouse button event that the application received: a
// clipboard write is the action of that event, and X orders it against other programs' copies
// by that time.
class InputTime : public QObject {
public:
    unsigned long Latest() const { return latest_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    unsigned long latest_ = 0;
};
