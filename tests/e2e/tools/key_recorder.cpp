// A stand-in for a reading program on any keyboard layout. It grabs every key pressed with
// Ctrl+Shift on the root window, so the chords reach no other client, and follows the
// server's own record of key events and keyboard mapping changes (RECORD), so each key
// reads as the symbol it carried at that moment, even when its sender maps it only for the
// press. Prints "ready", then "chord <key symbol>" for every key pressed while left Ctrl
// and left Shift are down, and "released" once both are up again.
//
// "key_recorder state" prints the keyboard mapping and the keys held down, to compare.
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

#include <poll.h>

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/record.h>
#include <X11/keysym.h>

namespace {
struct Keymap {
    int first = 0;
    int perKey = 0;
    std::vector<KeySym> symbols;

    KeySym Symbol(int key) const {
        const size_t at = size_t(key - first) * size_t(perKey);
        return at < symbols.size() ? symbols[at] : NoSymbol;
    }
};

Keymap ReadKeymap(Display* display) {
    Keymap map;
    int last = 0;
    XDisplayKeycodes(display, &map.first, &last);
    KeySym* symbols =
        XGetKeyboardMapping(display, KeyCode(map.first), last - map.first + 1, &map.perKey);
    map.symbols.assign(symbols, symbols + (last - map.first + 1) * map.perKey);
    XFree(symbols);
    return map;
}

int PrintState(Display* display) {
    const Keymap map = ReadKeymap(display);
    for (size_t key = 0; key * map.perKey < map.symbols.size(); ++key) {
        std::printf("%zu:", key + map.first);
        for (int column = 0; column < map.perKey; ++column)
            std::printf(" %lx", map.symbols[key * map.perKey + column]);
        std::printf("\n");
    }
    char keys[32];
    XQueryKeymap(display, keys);
    for (int key = 0; key < 256; ++key)
        if (keys[key / 8] & (1 << (key % 8)))
            std::printf("down %d\n", key);
    return 0;
}

struct Recorder {
    Keymap map;
    int control = 0;
    int shift = 0;
    std::set<int> down;
    bool chord = false;

    void ChangeMapping(const unsigned char* request) {
        xChangeKeyboardMappingReq header;
        std::memcpy(&header, request, sizeof header);
        const auto* symbols = reinterpret_cast<const CARD32*>(request + sizeof header);
        for (int key = 0; key < header.keyCodes; ++key)
            for (int column = 0; column < map.perKey; ++column) {
                const KeySym symbol = column < header.keySymsPerKeyCode
                                          ? symbols[key * header.keySymsPerKeyCode + column]
                                          : NoSymbol;
                map.symbols[size_t(header.firstKeyCode + key - map.first) * map.perKey + column] =
                    symbol;
            }
    }

    void Key(int type, int key) {
        if (type == KeyPress) {
            if (key != control && key != shift && down.count(control) && down.count(shift)) {
                const char* name = XKeysymToString(map.Symbol(key));
                std::printf("chord %s\n", name ? name : "NoSymbol");
                chord = true;
            }
            down.insert(key);
        } else {
            down.erase(key);
        }
        if (chord && !down.count(control) && !down.count(shift)) {
            std::puts("released");
            chord = false;
        }
        std::fflush(stdout);
    }
};

void OnRecorded(XPointer closure, XRecordInterceptData* data) {
    auto* recorder = reinterpret_cast<Recorder*>(closure);
    const unsigned char* bytes = data->data;
    if (data->category == XRecordFromClient && data->data_len > 0 &&
        bytes[0] == X_ChangeKeyboardMapping)
        recorder->ChangeMapping(bytes);
    if (data->category == XRecordFromServer && data->data_len > 0 &&
        (bytes[0] == KeyPress || bytes[0] == KeyRelease))
        recorder->Key(bytes[0], bytes[1]);
    XRecordFreeData(data);
}
} // namespace

int main(int argc, char** argv) {
    Display* control = XOpenDisplay(nullptr);
    Display* data = XOpenDisplay(nullptr);
    if (!control || !data)
        return 1;
    if (argc > 1 && std::strcmp(argv[1], "state") == 0)
        return PrintState(control);

    Recorder recorder;
    recorder.map = ReadKeymap(control);
    recorder.control = XKeysymToKeycode(control, XK_Control_L);
    recorder.shift = XKeysymToKeycode(control, XK_Shift_L);
    const Window root = DefaultRootWindow(control);
    for (unsigned locks :
         {0u, unsigned(LockMask), unsigned(Mod2Mask), unsigned(LockMask | Mod2Mask)})
        XGrabKey(control, AnyKey, ControlMask | ShiftMask | locks, root, False, GrabModeAsync,
                 GrabModeAsync);

    XRecordRange* range = XRecordAllocRange();
    range->core_requests.first = range->core_requests.last = X_ChangeKeyboardMapping;
    range->device_events.first = KeyPress;
    range->device_events.last = KeyRelease;
    XRecordClientSpec clients = XRecordAllClients;
    const XRecordContext context = XRecordCreateContext(control, 0, &clients, 1, &range, 1);
    XSync(control, False);
    if (!context || !XRecordEnableContextAsync(data, context, OnRecorded,
                                               reinterpret_cast<XPointer>(&recorder)))
        return 1;
    XRecordProcessReplies(data);
    std::puts("ready");
    std::fflush(stdout);

    pollfd connections[2] = {{ConnectionNumber(data), POLLIN, 0},
                             {ConnectionNumber(control), POLLIN, 0}};
    for (;;) {
        XRecordProcessReplies(data);
        while (XPending(control)) {
            XEvent event;
            XNextEvent(control, &event);
        }
        poll(connections, 2, -1);
    }
}
