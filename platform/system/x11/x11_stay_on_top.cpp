#include "platform/system/x11/x11_system.h"

#include <QGuiApplication>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// Qt's own connection: its requests and ours reach the server in the order made. A Qt built
// without Xlib has none; a connection of our own is then opened at the first switch and kept.
Display* StateConnection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->display())
        return x11->display();
    static const std::unique_ptr<Display, DisplayCloser> own(XOpenDisplay(nullptr));
    return own.get();
}

// The state atoms a hidden window holds, to be read by the window manager when it maps it.
std::vector<Atom> StateOf(Display* display, Window window, Atom state) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<Atom> atoms;
    if (XGetWindowProperty(display, window, state, 0, 64, False, XA_ATOM, &type, &format, &count,
                           &after, &data) == Success &&
        type == XA_ATOM && format == 32 && data) {
        const auto* values = reinterpret_cast<const Atom*>(data);
        atoms.assign(values, values + count);
    }
    if (data)
        XFree(data);
    return atoms;
}
} // namespace

void X11System::SetStayOnTop(QWidget* window, bool onTop) {
    Display* display = StateConnection();
    if (!display)
        return;
    const Window id = window->winId();
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
    if (window->isVisible()) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = id;
        event.xclient.message_type = state;
        event.xclient.format = 32;
        event.xclient.data.l[0] = onTop ? 1 : 0;
        event.xclient.data.l[1] = long(above);
        // From an application.
        event.xclient.data.l[3] = 1;
        XSendEvent(display, DefaultRootWindow(display), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XFlush(display);
        return;
    }
    std::vector<Atom> atoms = StateOf(display, id, state);
    atoms.erase(std::remove(atoms.begin(), atoms.end(), above), atoms.end());
    if (onTop)
        atoms.push_back(above);
    XChangeProperty(display, id, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(atoms.data()), int(atoms.size()));
    // Done before Qt maps the window and reads the state back.
    XSync(display, False);
}
