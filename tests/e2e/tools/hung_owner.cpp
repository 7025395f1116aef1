// An X client that takes the CLIPBOARD selection and never answers a request for it: it stops
// reading its connection once it owns the selection. Prints "owned" when it does.
#include <cstdio>

#include <unistd.h>

#include <X11/Xlib.h>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    XSetSelectionOwner(display, clipboard, window, CurrentTime);
    if (XGetSelectionOwner(display, clipboard) != window)
        return 1;
    std::puts("owned");
    std::fflush(stdout);
    for (;;)
        pause();
}
