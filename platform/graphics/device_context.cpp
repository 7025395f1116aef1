/*
 * Keeps the device contexts in one table shared by the whole program, under handles that count up
 * from 1 instead of being reused, so a released handle finds nothing.
 */
#include "platform/graphics/device_context.h"

#include <unordered_map>

namespace {

struct DcTable {
    std::unordered_map<HDC, TDeviceContext> contexts;
    HDC next = 1;
};

DcTable& table() {
    static DcTable instance;
    return instance;
}

} // namespace

HDC CreatePainterDC(QPainter* painter) {
    auto& t = table();
    const HDC dc = t.next++;
    t.contexts[dc].Painter = painter;
    return dc;
}

void ReleasePainterDC(HDC dc) {
    table().contexts.erase(dc);
}

// The pointer stays valid while other contexts come and go, but not beyond the release of its own
// handle.
TDeviceContext* DeviceContextOf(HDC dc) {
    auto& t = table();
    const auto found = t.contexts.find(dc);
    return found == t.contexts.end() ? nullptr : &found->second;
}
