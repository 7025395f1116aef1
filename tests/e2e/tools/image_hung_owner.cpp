// An X client that owns the CLIPBOARD selection offering UTF8_STRING and image/png: it gives
// its text (the first argument) but never answers a request for the image. Prints "owned" once
// it owns the selection.
#include <cstdio>
#include <cstring>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

int main(int argc, char** argv) {
    // Exit status 1 covers the setup failures: no X server, a wrong argument count or a selection
    // that could not be taken. Status 0 comes later, when another client takes the clipboard.
    Display* display = XOpenDisplay(nullptr);
    if (!display || argc != 2)
        return 1;
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom targets = XInternAtom(display, "TARGETS", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom png = XInternAtom(display, "image/png", False);
    XSetSelectionOwner(display, clipboard, window, CurrentTime);
    // Asking for the owner waits for the server's reply, so the request above has been handled
    // before "owned" is printed and a script may rely on that line.
    if (XGetSelectionOwner(display, clipboard) != window)
        return 1;
    std::puts("owned");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == SelectionClear)
            return 0;
        if (event.type != SelectionRequest)
            continue;
        const XSelectionRequestEvent& request = event.xselectionrequest;
        // No SelectionNotify goes out, not even a refusal, so the requestor is left waiting. The
        // loop itself goes on, so text requests are still answered meanwhile.
        if (request.target == png)
            continue;
        XSelectionEvent answer{};
        answer.type = SelectionNotify;
        answer.requestor = request.requestor;
        answer.selection = request.selection;
        answer.target = request.target;
        answer.time = request.time;
        // Echoing the property tells the requestor that the data is there; None, set in the last
        // branch below, tells it that the target is refused.
        answer.property = request.property;
        if (request.target == targets) {
            // Format 32 data is passed to Xlib as an array of long, the size of an Atom, so the
            // array fits even where long has 64 bits.
            const Atom offered[] = {targets, utf8, png};
            XChangeProperty(display, request.requestor, request.property, XA_ATOM, 32,
                            PropModeReplace, reinterpret_cast<const unsigned char*>(offered), 3);
        } else if (request.target == utf8) {
            XChangeProperty(display, request.requestor, request.property, utf8, 8, PropModeReplace,
                            reinterpret_cast<unsigned char*>(argv[1]),
                            static_cast<int>(std::strlen(argv[1])));
        } else {
            answer.property = None;
        }
        XSendEvent(display, request.requestor, False, 0, reinterpret_cast<XEvent*>(&answer));
        XFlush(display);
    }
}
