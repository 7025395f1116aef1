#pragma once

#include "platform/system/region.h"
#include "platform/system/types.h"

#include <cstdint>
#include <optional>

// Graphic objects behind handles, as the desktop's drawing functions take them. Pure data on
// every backend; used on the user-interface thread only.
using HGDIOBJ = HANDLE;
using HRGN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using COLORREF = std::uint32_t;

// Results of the region functions.
constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;

// Stock objects: never made, never deleted.
constexpr int NULL_BRUSH = 5;

// Region coordinates are 27-bit signed numbers; a region beyond them cannot be made (0).
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth,
                        int ellipseHeight);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
int OffsetRgn(HRGN region, int dx, int dy);
BOOL PtInRegion(HRGN region, int x, int y);

HBRUSH CreateSolidBrush(COLORREF color);
HGDIOBJ GetStockObject(int object);

// Frees a region or a brush; false for stock objects and handles that name nothing.
BOOL DeleteObject(HGDIOBJ object);

// The region behind a handle, or nil.
const TRegion* RegionOf(HRGN region);
// The colour that a brush paints, nothing for a hollow brush or an unknown handle.
std::optional<COLORREF> BrushColorOf(HBRUSH brush);

struct TGdiCounts {
    std::int64_t RegionsMade = 0;
    std::int64_t RegionsDeleted = 0;
    std::int64_t LiveRegions = 0;
    std::int64_t LiveBrushes = 0;
};
TGdiCounts GdiCounts();

// Deletes the object in a handle, and clears the handle, when the scope ends however it ends.
class TGdiObjectScope {
public:
    explicit TGdiObjectScope(HGDIOBJ& object) : object_(object) {}
    TGdiObjectScope(const TGdiObjectScope&) = delete;
    TGdiObjectScope& operator=(const TGdiObjectScope&) = delete;
    ~TGdiObjectScope() {
        DeleteObject(object_);
        object_ = 0;
    }

private:
    HGDIOBJ& object_;
};
