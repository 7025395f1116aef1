#include "platform/toolkit/window_handles.h"

#include <unordered_map>

namespace {
struct WindowTable {
    std::unordered_map<HWND, WindowProcedure> windows;
    HWND next = 0x10000;
};

WindowTable& table() {
    static WindowTable instance;
    return instance;
}
} // namespace

HWND AllocateHWnd(WindowProcedure procedure) {
    auto& t = table();
    const HWND handle = t.next++;
    t.windows.emplace(handle, std::move(procedure));
    return handle;
}

void DeallocateHWnd(HWND window) {
    table().windows.erase(window);
}

bool IsWindowHandle(HWND window) {
    return table().windows.contains(window);
}
