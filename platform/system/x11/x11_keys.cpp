#include "platform/system/x11/x11_system.h"

#include <QtGlobal>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {
struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// A keycode lent to a symbol that the keyboard's mapping lacks, with what it held before.
struct BorrowedKey {
    KeyCode key = 0;
    std::vector<KeySym> former;
};

// The connection for key events, opened at the first one and kept until the program ends,
// and the keys lent to symbols while they are down.
struct Keyboard {
    std::unique_ptr<Display, DisplayCloser> display{XOpenDisplay(nullptr)};
    std::map<KeySym, BorrowedKey> borrowed;
};

Keyboard& TheKeyboard() {
    static Keyboard keyboard;
    return keyboard;
}

KeySym KeySymOf(BYTE virtualKey) {
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return XK_a + (virtualKey - 'A');
    if (virtualKey >= '0' && virtualKey <= '9')
        return XK_0 + (virtualKey - '0');
    switch (virtualKey) {
    case VK_SHIFT:
    case VK_LSHIFT:
        return XK_Shift_L;
    case VK_RSHIFT:
        return XK_Shift_R;
    case VK_CONTROL:
    case VK_LCONTROL:
        return XK_Control_L;
    case VK_RCONTROL:
        return XK_Control_R;
    default:
        return NoSymbol;
    }
}

// Takes in the desktop's changes of the keyboard mapping, a switch of layout among them.
void FollowMappingChanges(Display* display) {
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MappingNotify)
            XRefreshKeyboardMapping(&event.xmapping);
    }
}

// The highest keycode that carries no symbol and is not down; 0 when there is none.
BorrowedKey SpareKey(Display* display) {
    int first = 0;
    int last = 0;
    XDisplayKeycodes(display, &first, &last);
    int perKey = 0;
    KeySym* symbols = XGetKeyboardMapping(display, KeyCode(first), last - first + 1, &perKey);
    BorrowedKey spare;
    if (!symbols)
        return spare;
    char down[32];
    XQueryKeymap(display, down);
    for (int key = last; key >= first && spare.key == 0; --key) {
        const KeySym* row = symbols + (key - first) * perKey;
        const bool unused =
            std::all_of(row, row + perKey, [](KeySym symbol) { return symbol == NoSymbol; });
        if (unused && !(down[key / 8] & (1 << (key % 8)))) {
            spare.key = KeyCode(key);
            spare.former.assign(row, row + perKey);
        }
    }
    XFree(symbols);
    return spare;
}

void ReportUnsent(BYTE virtualKey) {
    qWarning("keybd_event: virtual key 0x%02X has no key on this keyboard; not sent",
             unsigned(virtualKey));
}
} // namespace

// The scan code and the extended-key flag have no meaning for X keys: the key symbol alone
// picks the key. A symbol the current layout lacks is mapped onto a spare keycode from its
// press to its release, as XTest clients do, so the letter arrives whatever the layout.
void X11System::keybd_event(BYTE virtualKey, BYTE, DWORD flags, ULONG_PTR) {
    Keyboard& keyboard = TheKeyboard();
    Display* display = keyboard.display.get();
    const KeySym symbol = KeySymOf(virtualKey);
    if (!display || symbol == NoSymbol) {
        ReportUnsent(virtualKey);
        return;
    }
    FollowMappingChanges(display);
    auto borrowed = keyboard.borrowed.find(symbol);
    KeyCode key = borrowed != keyboard.borrowed.end() ? borrowed->second.key
                                                      : XKeysymToKeycode(display, symbol);
    if (key == 0) {
        BorrowedKey spare = SpareKey(display);
        if (spare.key == 0) {
            ReportUnsent(virtualKey);
            return;
        }
        KeySym lent = symbol;
        XChangeKeyboardMapping(display, spare.key, 1, &lent, 1);
        key = spare.key;
        borrowed = keyboard.borrowed.emplace(symbol, std::move(spare)).first;
    }
    const bool pressed = !(flags & KEYEVENTF_KEYUP);
    XTestFakeKeyEvent(display, key, pressed ? True : False, CurrentTime);
    if (!pressed && borrowed != keyboard.borrowed.end()) {
        std::vector<KeySym>& former = borrowed->second.former;
        XChangeKeyboardMapping(display, key, int(former.size()), former.data(), 1);
        keyboard.borrowed.erase(borrowed);
    }
    XFlush(display);
}
