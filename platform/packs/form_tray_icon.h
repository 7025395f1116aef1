#pragma once

#include "platform/packs/caption_button.h"

#include <QDeadlineTimer>
#include <QObject>

class TForm;

// A caption-bar button that sends the window to the notification area; one left click on
// the icon brings it back. The icon stays once it is there, until the program ends. The
// window is never out of reach: where the desktop has no notification area it is minimised
// instead, and goes into one that appears within a minute while it is still minimised; when
// the notification area goes away while the window is hidden in it, the window comes back.
class TFormTrayIcon : public QObject {
public:
    TFormTrayIcon(TForm* form, int btnOrder, const QString& hint);
    ~TFormTrayIcon() override;

    // Puts the icon in the notification area, tooltip the application title, and hides
    // the window and with it its taskbar button.
    void MinimizeToTray();
    // Shows a hidden window again and brings it to the front.
    void RestoreFromTray();

    TCaptionButton* CaptionButton;

private:
    void TrayChanged(bool available);

    TForm* form_;
    bool iconShown_ = false;
    // Until when a notification area that appears takes the minimised window.
    QDeadlineTimer trayAwaited_;
};
