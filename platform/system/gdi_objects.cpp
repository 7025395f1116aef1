/*
 * Keeps regions and brushes in one process-wide table and hands out numbers as handles. The create
 * functions check their input and store a value under the next number; the others look the handle
 * up and report failure when it is unknown or of the wrong kind. Numbers count up from 1 and are
 * not reused after DeleteObject, which leaves 0 free to mean no object. The counters change
 * together with the table.
 */
#include "platform/system/gdi_objects.h"

#include <unordered_map>
#include <variant>

namespace {

// 1 << 26 is 67108864, so InRange accepts -67108864 to 67108863.
constexpr int CoordinateLimit = 1 << 26;
// This handle has no entry in the table, which is why DeleteObject refuses it and BrushColorOf
// gives no colour for it.
constexpr HGDIOBJ StockNullBrush = 0x7F000005;

struct Brush {
    COLORREF color;
};

using GdiObject = std::variant<TRegion, Brush>;

struct GdiTable {
    std::unordered_map<HGDIOBJ, GdiObject> objects;
    HGDIOBJ next = 1;
    TGdiCounts counts;
};

GdiTable& table() {
    static GdiTable instance;
    return instance;
}

bool InRange(int value) {
    return value >= -CoordinateLimit && value < CoordinateLimit;
}

HRGN Keep(const TRegion& region) {
    auto& t = table();
    const HRGN handle = t.next++;
    t.objects.emplace(handle, region);
    ++t.counts.RegionsMade;
    ++t.counts.LiveRegions;
    return handle;
}

TRegion* FindRegion(HRGN region) {
    auto& t = table();
    const auto found = t.objects.find(region);
    // A brush handle also gives nil, as get_if checks the kind. The pointer stays valid while
    // other objects come and go, until this one is deleted.
    return found == t.objects.end() ? nullptr : std::get_if<TRegion>(&found->second);
}

} // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    if (!InRange(left) || !InRange(top) || !InRange(right) || !InRange(bottom))
        return 0;
    return Keep(TRegion::Rect(left, top, right, bottom));
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth,
                        int ellipseHeight) {
    if (!InRange(left) || !InRange(top) || !InRange(right) || !InRange(bottom) ||
        !InRange(ellipseWidth) || !InRange(ellipseHeight))
        return 0;
    return Keep(TRegion::RoundRect(left, top, right, bottom, ellipseWidth, ellipseHeight));
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
    if (!InRange(left) || !InRange(top) || !InRange(right) || !InRange(bottom))
        return 0;
    // An ellipse is a rounded rectangle whose corner ellipse fills it: 10 by 6 pixels takes
    // corners of 10 by 6.
    return Keep(TRegion::RoundRect(left, top, right, bottom, right - left, bottom - top));
}

int OffsetRgn(HRGN region, int dx, int dy) {
    TRegion* found = FindRegion(region);
    if (!found)
        return ERROR;
    // An empty region has no edges to test, so any offset succeeds without moving anything.
    if (found->Empty())
        return NULLREGION;
    const auto fits = [](long long value) {
        return value >= -CoordinateLimit && value <= CoordinateLimit;
    };
    // The 0LL widens the sums before they can overflow an int: 60000000 + 2147000000 is
    // 2207000000, which is then refused. All four edges are tested before the move, so ERROR
    // leaves the region as it was.
    if (!fits(0LL + found->Left() + dx) || !fits(0LL + found->Right() + dx) ||
        !fits(0LL + found->Top() + dy) || !fits(0LL + found->Bottom() + dy))
        return ERROR;
    found->Offset(dx, dy);
    return SIMPLEREGION;
}

BOOL PtInRegion(HRGN region, int x, int y) {
    const TRegion* found = FindRegion(region);
    return found && found->Contains(x, y);
}

HBRUSH CreateSolidBrush(COLORREF color) {
    auto& t = table();
    const HBRUSH handle = t.next++;
    // The top byte is dropped, so 0xFF0000FF is stored as 0x0000FF.
    t.objects.emplace(handle, Brush{color & 0xFFFFFFu});
    ++t.counts.LiveBrushes;
    return handle;
}

HGDIOBJ GetStockObject(int object) {
    return object == NULL_BRUSH ? StockNullBrush : 0;
}

BOOL DeleteObject(HGDIOBJ object) {
    auto& t = table();
    const auto found = t.objects.find(object);
    if (found == t.objects.end())
        return false;
    // The kind has to be read before the erase, which destroys the object. RegionsMade less
    // RegionsDeleted stays equal to LiveRegions.
    if (std::holds_alternative<TRegion>(found->second)) {
        ++t.counts.RegionsDeleted;
        --t.counts.LiveRegions;
    } else {
        --t.counts.LiveBrushes;
    }
    t.objects.erase(found);
    return true;
}

const TRegion* RegionOf(HRGN region) {
    return FindRegion(region);
}

std::optional<COLORREF> BrushColorOf(HBRUSH brush) {
    auto& t = table();
    const auto found = t.objects.find(brush);
    if (found == t.objects.end())
        return std::nullopt;
    if (const Brush* b = std::get_if<Brush>(&found->second))
        return b->color;
    return std::nullopt;
}

TGdiCounts GdiCounts() {
    // Returns a copy, so a caller can compare the counts before and after some work.
    return table().counts;
}
