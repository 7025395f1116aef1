#include "platform/system/x11/tray_watcher.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <xcb/xfixes.h>

namespace {
// None once the application has gone, which may be before the watcher goes.
Display* QtDisplay() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}
} // namespace

TrayWatcher::TrayWatcher(std::function<void(bool available)> changed)
    : changed_(std::move(changed)) {
    Display* display = QtDisplay();
    int errorBase = 0;
    if (!display || !XFixesQueryExtension(display, &eventBase_, &errorBase)) {
        eventBase_ = -1;
        return;
    }
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(display));
    selection_ = XInternAtom(display, name.constData(), False);
    SelectEvents(XFixesSetSelectionOwnerNotifyMask | XFixesSelectionWindowDestroyNotifyMask |
                 XFixesSelectionClientCloseNotifyMask);
    available_ = XGetSelectionOwner(display, selection_) != None;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

TrayWatcher::~TrayWatcher() {
    if (eventBase_ >= 0)
        SelectEvents(0);
}

void TrayWatcher::SelectEvents(unsigned long mask) const {
    Display* display = QtDisplay();
    if (!display)
        return;
    XFixesSelectSelectionInput(display, DefaultRootWindow(display), selection_, mask);
    XFlush(display);
}

bool TrayWatcher::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_xfixes_selection_notify_event_t*>(message);
    // Qt's own clipboard notices come the same way; Qt still gets every event.
    if ((event->response_type & 0x7F) != eventBase_ + XCB_XFIXES_SELECTION_NOTIFY ||
        event->selection != selection_)
        return false;
    // The owner now, whatever the event says of the one it reports.
    const bool available = XGetSelectionOwner(QtDisplay(), selection_) != None;
    if (available != available_) {
        available_ = available;
        changed_(available);
    }
    return false;
}
