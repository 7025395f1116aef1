/*
 * Keeps one tray icon, made at the first ShowTrayIcon; later calls change its picture and tip but
 * keep the first click handler until RemoveTrayIcon.
 */
#include "platform/system/x11/x11_system.h"

bool X11System::TrayAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void X11System::ShowTrayIcon(const QIcon& icon, const QString& tip, std::function<void()> onClick) {
    if (!trayIcon_) {
        trayIcon_ = new QSystemTrayIcon;
        QObject::connect(trayIcon_, &QSystemTrayIcon::activated,
                         [onClick = std::move(onClick)](QSystemTrayIcon::ActivationReason reason) {
                             if (reason == QSystemTrayIcon::Trigger)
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
