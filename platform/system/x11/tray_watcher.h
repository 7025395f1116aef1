#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

// Follows the owner of the screen's notification-area selection on a connection of its own
// (XFixes), so the program learns at once when a notification-area host appears or goes
// away, and costs nothing in between.
class TrayWatcher : public QObject {
public:
    explicit TrayWatcher(std::function<void(bool available)> changed);
    ~TrayWatcher() override;

private:
    void ReadEvents();

    struct Connection;
    std::unique_ptr<Connection> connection_;
    QSocketNotifier* notifier_ = nullptr;
    std::function<void(bool)> changed_;
    bool available_ = false;
};
