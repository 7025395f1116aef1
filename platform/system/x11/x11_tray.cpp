#include "platform/system/x11/x11_system.h"

#include "platform/system/x11/tray_watcher.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Qt's icon embedded in the notification area reports a left click at the press; a click
// here is a left press and its release both on the icon, as the user expects of a button.
// Other notification areas (a host over D-Bus) report the click themselves.
class TrayClickFilter : public QObject {
public:
    explicit TrayClickFilter(std::function<void()> onClick) : onClick_(std::move(onClick)) {}

    // True while a press on the embedded icon is being delivered.
    bool Pressing() const { return pressing_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
            return false;
        auto* icon = qobject_cast<QWidget*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!icon || !icon->inherits("QSystemTrayIconSys") || mouse->button() != Qt::LeftButton)
            return false;
        if (type == QEvent::MouseButtonPress) {
            pressed_ = true;
            pressing_ = true;
            // Qt's own handling of the press follows, before the flag falls again.
            QMetaObject::invokeMethod(
                this, [this] { pressing_ = false; }, Qt::QueuedConnection);
            return false;
        }
        const bool click = pressed_ && icon->rect().contains(mouse->position().toPoint());
        pressed_ = false;
        if (click)
            onClick_();
        return false;
    }

private:
    std::function<void()> onClick_;
    bool pressed_ = false;
    bool pressing_ = false;
};

bool X11System::TrayAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void X11System::ShowTrayIcon(const QIcon& icon, const QString& tip, std::function<void()> onClick) {
    if (!trayIcon_) {
        trayIcon_ = new QSystemTrayIcon;
        auto* filter = new TrayClickFilter(onClick);
        filter->setParent(trayIcon_);
        qApp->installEventFilter(filter);
        QObject::connect(
            trayIcon_, &QSystemTrayIcon::activated,
            [filter, onClick = std::move(onClick)](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger && !filter->Pressing())
                    onClick();
            });
    }
    trayIcon_->setIcon(icon);
    trayIcon_->setToolTip(tip);
    trayIcon_->show();
}

void X11System::RemoveTrayIcon() {
    // The QPointer turns null here, so a second removal does nothing and the next show makes a new
    // icon.
    delete trayIcon_;
}

void X11System::WatchTray(std::function<void(bool available)> changed) {
    trayWatcher_.reset(changed ? new TrayWatcher(std::move(changed)) : nullptr);
}
