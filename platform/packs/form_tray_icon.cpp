#include "platform/packs/form_tray_icon.h"

#include "platform/system/system.h"
#include "platform/toolkit/application.h"
#include "platform/toolkit/form.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace {
// A window dropping into the corner of the taskbar.
QIcon TrayGlyph() {
    QPixmap pixmap(14, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 8, 6);
    painter.fillRect(1, 1, 7, 2, QColor(0, 0, 128));
    painter.fillRect(0, 10, 14, 2, Qt::black);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygon({QPoint(9, 4), QPoint(13, 4), QPoint(13, 8)}));
    return QIcon(pixmap);
}
} // namespace

TFormTrayIcon::TFormTrayIcon(TForm* form, int btnOrder, const QString& hint)
    : QObject(form), CaptionButton(new TCaptionButton(form, btnOrder, hint, TrayGlyph())),
      form_(form) {
    connect(CaptionButton, &QToolButton::clicked, this, &TFormTrayIcon::MinimizeToTray);
    CurrentSystem().WatchTray([this](bool available) { TrayChanged(available); });
}

TFormTrayIcon::~TFormTrayIcon() {
    SystemBackend& system = CurrentSystem();
    system.WatchTray(nullptr);
    if (iconShown_)
        system.RemoveTrayIcon();
}

void TFormTrayIcon::MinimizeToTray() {
    SystemBackend& system = CurrentSystem();
    if (!system.TrayAvailable()) {
        trayAwaited_.setRemainingTime(std::chrono::minutes(1));
        form_->showMinimized();
        return;
    }
    trayAwaited_ = QDeadlineTimer();
    const QString title = Application ? Application->Title() : QString();
    system.ShowTrayIcon(form_->windowIcon(), title, [this] { RestoreFromTray(); });
    iconShown_ = true;
    form_->hide();
}

void TFormTrayIcon::TrayChanged(bool available) {
    if (!available) {
        if (iconShown_)
            RestoreFromTray();
        return;
    }
    if (!trayAwaited_.hasExpired() && form_->isMinimized())
        MinimizeToTray();
}

void TFormTrayIcon::RestoreFromTray() {
    if (!form_->isHidden())
        return;
    // A window minimised while it waited for the notification area comes back whole; its
    // state is left alone while it is hidden, since leaving the minimised state maps it.
    if (form_->isMinimized())
        form_->showNormal();
    else
        form_->show();
    form_->raise();
    form_->activateWindow();
}
