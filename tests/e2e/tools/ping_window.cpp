// Sends _NET_WM_PING to the window given (decimal or 0x hex id) and waits for its answer,
// which a program sends only once its event loop has handled every event that came before:
// the scripts' way to know a program has taken in the input sent so far. Prints the time the
// answer took in milliseconds; exits 1 when none comes within the limit (seconds, default 5).
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <poll.h>

#include <X11/Xlib.h>

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const double limit = argc > 2 ? std::atof(argv[2]) : 5.0;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    // A stamp of our own, so an answer to somebody else's ping is not taken for ours.
    const long stamp = 0x4e6f7276;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(ping);
    event.xclient.data.l[1] = stamp;
    event.xclient.data.l[2] = long(window);
    const auto start = std::chrono::steady_clock::now();
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    const auto deadline = start + std::chrono::duration<double>(limit);
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display)) {
            XEvent answer;
            XNextEvent(display, &answer);
            if (answer.type == ClientMessage && answer.xclient.message_type == protocols &&
                Atom(answer.xclient.data.l[0]) == ping && answer.xclient.data.l[1] == stamp &&
                Window(answer.xclient.data.l[2]) == window) {
                const std::chrono::duration<double, std::milli> took =
                    std::chrono::steady_clock::now() - start;
                std::printf("%.1f\n", took.count());
                return 0;
            }
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 20);
    }
    return 1;
}
