#include "platform/system/x11/x11_system.h"

#include <QWidget>
#include <QWindow>

// The window manager takes the pointer over from the press, so no capture is left to release.
void X11System::StartSystemMove(QWidget* window) {
    if (QWindow* handle = window ? window->windowHandle() : nullptr)
        handle->startSystemMove();
}
