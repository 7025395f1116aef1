// Prints the window that owns the selection named by the argument, or exits 1 when none
// does: the harness waits on it for the notification-area host to take its selection.
#include <cstdio>

#include <X11/Xlib.h>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    const Window owner = XGetSelectionOwner(display, XInternAtom(display, argv[1], False));
    XCloseDisplay(display);
    if (owner == None)
        return 1;
    std::printf("0x%lx\n", owner);
    return 0;
}
