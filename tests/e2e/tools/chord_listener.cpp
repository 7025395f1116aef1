// A stand-in for the reading program: grabs Ctrl+Shift+D and Ctrl+Shift+S on the root window,
// whatever the lock keys, and prints "chord D" or "chord S" for each one it receives, then
// "released" once left Ctrl and left Shift are both up again. Prints "ready" when the grabs
// hold; exits 1 when another client has them.
#include <cstdio>
#include <initializer_list>

#include <poll.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {
bool grabFailed = false;

int OnError(Display*, XErrorEvent* error) {
    if (error->error_code == BadAccess)
        grabFailed = true;
    return 0;
}

bool IsDown(Display* display, KeyCode key) {
    char keys[32];
    XQueryKeymap(display, keys);
    return keys[key / 8] & (1 << (key % 8));
}
} // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    XSetErrorHandler(OnError);
    const Window root = DefaultRootWindow(display);
    const KeyCode d = XKeysymToKeycode(display, XK_d);
    const KeyCode s = XKeysymToKeycode(display, XK_s);
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    const unsigned chord = ControlMask | ShiftMask;
    for (KeyCode key : {d, s})
        for (unsigned locks :
             {0u, unsigned(LockMask), unsigned(Mod2Mask), unsigned(LockMask | Mod2Mask)})
            XGrabKey(display, key, chord | locks, root, False, GrabModeAsync, GrabModeAsync);
    XSync(display, False);
    if (grabFailed)
        return 1;
    std::puts("ready");
    std::fflush(stdout);

    bool waitingForRelease = false;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != KeyPress)
                continue;
            const KeyCode key = static_cast<KeyCode>(event.xkey.keycode);
            std::printf("chord %c\n", key == d ? 'D' : key == s ? 'S' : '?');
            std::fflush(stdout);
            waitingForRelease = true;
        }
        if (waitingForRelease && !IsDown(display, control) && !IsDown(display, shift)) {
            std::puts("released");
            std::fflush(stdout);
            waitingForRelease = false;
        }
        poll(&connection, 1, waitingForRelease ? 5 : -1);
    }
}
