#pragma once

#include <QAbstractNativeEventFilter>

#include <functional>

// Follows the owner of the screen's notification-area selection (XFixes) on Qt's own X
// connection, so the program learns at once when a notification-area host appears or goes
// away, and costs nothing in between.
class TrayWatcher : public QAbstractNativeEventFilter {
public:
    explicit TrayWatcher(std::function<void(bool available)> changed);
    ~TrayWatcher() override;
    TrayWatcher(const TrayWatcher&) = delete;
    TrayWatcher& operator=(const TrayWatcher&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void SelectEvents(unsigned long mask) const;

    std::function<void(bool)> changed_;
    unsigned long selection_ = 0;
    int eventBase_ = -1;
    bool available_ = false;
};
