#include "platform/system/x11/x11_system.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <memory>

namespace {
struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// Opened at the first key event and kept until the program ends.
Display* KeyboardConnection() {
    static const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    return display.get();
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
} // namespace

// The scan code and the extended-key flag have no meaning for X keys: the key symbol alone
// picks the key.
void X11System::keybd_event(BYTE virtualKey, BYTE, DWORD flags, ULONG_PTR) {
    Display* display = KeyboardConnection();
    const KeySym symbol = KeySymOf(virtualKey);
    if (!display || symbol == NoSymbol)
        return;
    const KeyCode key = XKeysymToKeycode(display, symbol);
    if (key == 0)
        return;
    const Bool pressed = (flags & KEYEVENTF_KEYUP) ? False : True;
    XTestFakeKeyEvent(display, key, pressed, CurrentTime);
    XFlush(display);
}
