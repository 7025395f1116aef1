#include "platform/system/x11/tray_watcher.h"

#include <QByteArray>
#include <QSocketNotifier>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

struct TrayWatcher::Connection {
    Display* display = nullptr;
    Atom selection = None;
    int eventBase = 0;
    ~Connection() {
        if (display)
            XCloseDisplay(display);
    }
};

TrayWatcher::TrayWatcher(std::function<void(bool available)> changed)
    : connection_(std::make_unique<Connection>()), changed_(std::move(changed)) {
    Connection& c = *connection_;
    c.display = XOpenDisplay(nullptr);
    int errorBase = 0;
    if (!c.display || !XFixesQueryExtension(c.display, &c.eventBase, &errorBase))
        return;
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(c.display));
    c.selection = XInternAtom(c.display, name.constData(), False);
    XFixesSelectSelectionInput(c.display, DefaultRootWindow(c.display), c.selection,
                               XFixesSetSelectionOwnerNotifyMask |
                                   XFixesSelectionWindowDestroyNotifyMask |
                                   XFixesSelectionClientCloseNotifyMask);
    available_ = XGetSelectionOwner(c.display, c.selection) != None;
    notifier_ = new QSocketNotifier(ConnectionNumber(c.display), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TrayWatcher::ReadEvents);
    // Events read with the owner's reply wait in the queue, where the notifier cannot see them.
    ReadEvents();
}

TrayWatcher::~TrayWatcher() = default;

void TrayWatcher::ReadEvents() {
    Display* display = connection_->display;
    bool seen = false;
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        seen = seen || event.type == connection_->eventBase + XFixesSelectionNotify;
    }
    if (!seen)
        return;
    const bool available = XGetSelectionOwner(display, connection_->selection) != None;
    if (available == available_)
        return;
    available_ = available;
    changed_(available);
}
