// An X client that owns the CLIPBOARD selection with a file's bytes and behaves as told:
//   scripted_owner [options] FILE
//     --target NAME        the one text target offered beside TARGETS (UTF8_STRING)
//     --type NAME          the type of the answer (the target's name; UTF8_STRING for TEXT)
//     --compound           the file's UTF-8 text goes out as COMPOUND_TEXT
//     --ignore-first       never answers the first request, then answers as told
//     --delay MS           answers each request that late
//     --pieces BYTES       sends the bytes in INCR pieces of that size
//     --pause MS           waits that long before each piece
//     --exit-after MS      ends that long after taking the clipboard
//     --give-up-after MS   gives the clipboard up, leaving it without an owner, that long after
//                          taking it, and stays
//     --after-key KEYSYM   sends a press and release of the key itself, then takes the clipboard
//                          at a server time later than that press, before any other client can
//                          act on the key
// Prints "owned" once it owns the clipboard, "answered" and the steady clock's nanoseconds after
// each text it sent in one piece, and "gave up" after giving the clipboard up; ends when another
// program takes the clipboard.
#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <thread>
#include <utility>

#include <poll.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::string target = "UTF8_STRING";
    std::string type;
    bool compound = false;
    bool ignoreFirst = false;
    int delayMs = 0;
    long pieces = 0;
    int pauseMs = 0;
    int exitAfterMs = -1;
    int giveUpAfterMs = -1;
    std::string afterKey;
    std::string file;
};

// A step due at a time: an answer to send, or the next piece of a transfer.
struct Due {
    Clock::time_point at;
    XSelectionRequestEvent request;
    long offset; // -1: the answer itself
};

Display* display = nullptr;
Window window = 0;
Atom clipboard = 0;
Atom targets = 0;
Atom offered = 0;
Atom answerType = 0;
Atom incr = 0;
QByteArray bytes;
Options options;
std::deque<Due> due;
// The transfer going out in pieces: its requestor and property, and the next offset.
XSelectionRequestEvent pieceRequest{};
long pieceOffset = -1;
bool pieceAsked = false;

bool ParseOptions(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--compound") {
            options.compound = true;
        } else if (arg == "--ignore-first") {
            options.ignoreFirst = true;
        } else if (arg.rfind("--", 0) == 0 && hasValue) {
            const std::string value = argv[++i];
            if (arg == "--target")
                options.target = value;
            else if (arg == "--type")
                options.type = value;
            else if (arg == "--delay")
                options.delayMs = std::atoi(value.c_str());
            else if (arg == "--pieces")
                options.pieces = std::atol(value.c_str());
            else if (arg == "--pause")
                options.pauseMs = std::atoi(value.c_str());
            else if (arg == "--exit-after")
                options.exitAfterMs = std::atoi(value.c_str());
            else if (arg == "--give-up-after")
                options.giveUpAfterMs = std::atoi(value.c_str());
            else if (arg == "--after-key")
                options.afterKey = value;
            else
                return false;
        } else if (options.file.empty()) {
            options.file = arg;
        } else {
            return false;
        }
    }
    return !options.file.empty();
}

// A server time, from a property change on the window.
Time ServerTime() {
    const Atom stamp = XInternAtom(display, "SCRIPTED_OWNER_TIME", False);
    XChangeProperty(display, window, stamp, XA_INTEGER, 8, PropModeAppend, nullptr, 0);
    XEvent event;
    XWindowEvent(display, window, PropertyChangeMask, &event);
    return event.xproperty.time;
}

bool TakeClipboard() {
    Time time = CurrentTime;
    if (!options.afterKey.empty()) {
        const KeyCode key = XKeysymToKeycode(display, XStringToKeysym(options.afterKey.c_str()));
        if (key == 0)
            return false;
        // No other client's request runs while the server is grabbed: the program sees the
        // key only after the clipboard has been taken at a later time.
        XGrabServer(display);
        XTestFakeKeyEvent(display, key, True, CurrentTime);
        XTestFakeKeyEvent(display, key, False, CurrentTime);
        const Time pressed = ServerTime();
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            time = ServerTime();
        } while (time <= pressed);
    }
    XSetSelectionOwner(display, clipboard, window, time);
    const bool owned = XGetSelectionOwner(display, clipboard) == window;
    if (!options.afterKey.empty())
        XUngrabServer(display);
    XFlush(display);
    return owned;
}

void Notify(const XSelectionRequestEvent& request, Atom property) {
    XSelectionEvent answer{};
    answer.type = SelectionNotify;
    answer.requestor = request.requestor;
    answer.selection = request.selection;
    answer.target = request.target;
    answer.time = request.time;
    answer.property = property;
    XSendEvent(display, request.requestor, False, 0, reinterpret_cast<XEvent*>(&answer));
}

void Put(const XSelectionRequestEvent& request, Atom type, const QByteArray& data) {
    XChangeProperty(display, request.requestor, request.property, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data.constData()),
                    static_cast<int>(data.size()));
}

void Answer(const XSelectionRequestEvent& request) {
    if (request.target == targets) {
        const Atom list[] = {targets, offered};
        XChangeProperty(display, request.requestor, request.property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(list), 2);
        Notify(request, request.property);
    } else if (request.target != offered) {
        Notify(request, None);
    } else if (options.pieces > 0) {
        XSelectInput(display, request.requestor, PropertyChangeMask);
        const long size = static_cast<long>(bytes.size());
        XChangeProperty(display, request.requestor, request.property, incr, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&size), 1);
        pieceRequest = request;
        pieceOffset = 0;
        pieceAsked = false;
        Notify(request, request.property);
    } else {
        Put(request, answerType, bytes);
        Notify(request, request.property);
        std::printf("answered %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                               Clock::now().time_since_epoch())
                                               .count()));
        std::fflush(stdout);
    }
    XFlush(display);
}

void SendPiece(long offset) {
    const long size = static_cast<long>(bytes.size());
    const long length = std::min(options.pieces, size - offset);
    Put(pieceRequest, answerType, bytes.mid(offset, length));
    pieceOffset = length == 0 ? -1 : offset + length;
    pieceAsked = false;
    XFlush(display);
}

void Schedule(const Due& step) {
    const auto later =
        std::upper_bound(due.begin(), due.end(), step.at,
                         [](Clock::time_point at, const Due& d) { return at < d.at; });
    due.insert(later, step);
}

int Milliseconds(Clock::time_point from, Clock::time_point to) {
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(to - from).count());
}

} // namespace

int main(int argc, char** argv) {
    if (!ParseOptions(argc, argv))
        return 64;
    QFile in(QString::fromStdString(options.file));
    if (!in.open(QIODevice::ReadOnly))
        return 2;
    bytes = in.readAll();
    display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display, window, PropertyChangeMask);
    clipboard = XInternAtom(display, "CLIPBOARD", False);
    targets = XInternAtom(display, "TARGETS", False);
    incr = XInternAtom(display, "INCR", False);
    offered = XInternAtom(display, options.target.c_str(), False);
    std::string type = options.type;
    if (type.empty())
        type = options.target == "TEXT" ? "UTF8_STRING" : options.target;
    answerType = XInternAtom(display, type.c_str(), False);
    if (options.compound) {
        char* text = bytes.data();
        XTextProperty property{};
        if (Xutf8TextListToTextProperty(display, &text, 1, XCompoundTextStyle, &property) !=
            Success)
            return 3;
        bytes = QByteArray(reinterpret_cast<const char*>(property.value),
                           static_cast<qsizetype>(property.nitems));
        answerType = property.encoding;
        XFree(property.value);
    }
    if (!TakeClipboard())
        return 1;
    const Clock::time_point taken = Clock::now();
    std::puts("owned");
    std::fflush(stdout);
    bool givenUp = false;
    for (;;) {
        Clock::time_point now = Clock::now();
        while (!due.empty() && due.front().at <= now) {
            const Due step = due.front();
            due.pop_front();
            if (step.offset < 0)
                Answer(step.request);
            else
                SendPiece(step.offset);
        }
        if (options.exitAfterMs >= 0 &&
            now >= taken + std::chrono::milliseconds(options.exitAfterMs))
            return 0;
        if (options.giveUpAfterMs >= 0 && !givenUp &&
            now >= taken + std::chrono::milliseconds(options.giveUpAfterMs)) {
            XSetSelectionOwner(display, clipboard, None, CurrentTime);
            XFlush(display);
            givenUp = true;
            std::puts("gave up");
            std::fflush(stdout);
        }
        // Events that came in while the steps above flushed their requests are in Xlib's queue,
        // not on the socket: they are taken before the wait.
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == SelectionClear && !givenUp)
                return 0;
            if (event.type == SelectionRequest && std::exchange(options.ignoreFirst, false)) {
                continue;
            } else if (event.type == SelectionRequest) {
                Schedule({Clock::now() + std::chrono::milliseconds(options.delayMs),
                          event.xselectionrequest, -1});
            } else if (event.type == PropertyNotify && pieceOffset >= 0 && !pieceAsked &&
                       event.xproperty.window == pieceRequest.requestor &&
                       event.xproperty.atom == pieceRequest.property &&
                       event.xproperty.state == PropertyDelete) {
                pieceAsked = true;
                Schedule({Clock::now() + std::chrono::milliseconds(options.pauseMs), pieceRequest,
                          pieceOffset});
            }
        }
        now = Clock::now();
        int timeout = -1;
        const auto sooner = [&](Clock::time_point at) {
            const int left = std::max(0, Milliseconds(now, at));
            timeout = timeout < 0 ? left : std::min(timeout, left);
        };
        if (!due.empty())
            sooner(due.front().at);
        if (options.exitAfterMs >= 0)
            sooner(taken + std::chrono::milliseconds(options.exitAfterMs));
        if (options.giveUpAfterMs >= 0 && !givenUp)
            sooner(taken + std::chrono::milliseconds(options.giveUpAfterMs));
        pollfd watched{ConnectionNumber(display), POLLIN, 0};
        poll(&watched, 1, timeout);
    }
}
