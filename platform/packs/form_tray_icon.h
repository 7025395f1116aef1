#pragma once

#include "platform/packs/caption_button.h"

#include <QObject>

class TForm;

// A caption-bar button that sends the window to the notification area; one left click on
// the icon brings it back. The icon stays once it is there, until the program ends. Where
// the desktop has no notification area the window is minimised instead, so it is never
// out of reach.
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
    TForm* form_;
    bool iconShown_ = false;
};
