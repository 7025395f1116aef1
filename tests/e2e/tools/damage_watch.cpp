// Prints each rectangle that is drawn into the window given (decimal or 0x hex id), one
// "x y width height" line as it comes, in the window's own pixels, until it is ended. It
// prints "watching" first, once every later drawing is sure to be seen.
#include <cstdio>
#include <cstdlib>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const Window window = std::strtoul(argv[1], nullptr, 0);
    Display* display = XOpenDisplay(nullptr);
    int eventBase = 0;
    int errorBase = 0;
    if (!display || !XDamageQueryExtension(display, &eventBase, &errorBase))
        return 2;
    XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);
    std::printf("watching\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != eventBase + XDamageNotify)
            continue;
        const XRectangle& area = reinterpret_cast<const XDamageNotifyEvent&>(event).area;
        std::printf("%d %d %d %d\n", area.x, area.y, area.width, area.height);
        std::fflush(stdout);
    }
}
