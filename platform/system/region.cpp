#include "platform/system/region.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

TRegion TRegion::Rect(int left, int top, int right, int bottom) {
    TRegion region;
    region.left_ = std::min(left, right);
    region.right_ = std::max(left, right);
    region.top_ = std::min(top, bottom);
    region.bottom_ = std::max(top, bottom);
    return region;
}

TRegion TRegion::RoundRect(int left, int top, int right, int bottom, int ellipseWidth,
                           int ellipseHeight) {
    TRegion region = Rect(left, top, right, bottom);
    if (region.Empty())
        return region;
    --region.right_;
    --region.bottom_;
    region.ellipseWidth_ = std::min(std::abs(ellipseWidth), region.right_ - region.left_);
    region.ellipseHeight_ = std::min(std::abs(ellipseHeight), region.bottom_ - region.top_);
    return region;
}

// How many pixels the corner ellipse takes from each end of a row, the row counted from the
// nearer of the top and bottom edges: a pixel is in when its centre lies inside the ellipse.
int TRegion::Inset(int rowFromEdge) const {
    if (ellipseWidth_ <= 0 || ellipseHeight_ <= 0)
        return 0;
    const double a = ellipseWidth_ / 2.0;
    const double b = ellipseHeight_ / 2.0;
    const double dy = b - (rowFromEdge + 0.5);
    if (dy <= 0)
        return 0;
    const double q = dy / b;
    const double dx = a * std::sqrt(1.0 - q * q);
    // The small allowance keeps centres that lie on the curve inside, on both sides alike.
    return std::max(0, static_cast<int>(std::ceil(a - dx - 0.5 - 1e-9)));
}

std::optional<TSpan> TRegion::Row(int y) const {
    if (Empty() || y < top_ || y >= bottom_)
        return std::nullopt;
    const int inset = Inset(std::min(y - top_, bottom_ - 1 - y));
    const TSpan span{left_ + inset, right_ - inset};
    if (span.Right <= span.Left)
        return std::nullopt;
    return span;
}

int TRegion::SameRowsUntil(int y) const {
    // Rows this far from the top and the bottom edge lie beside the corner ellipses.
    const int cornerRows = ellipseWidth_ > 0 ? ellipseHeight_ / 2 : 0;
    if (y < top_)
        return top_;
    if (y >= top_ + cornerRows && y < bottom_ - cornerRows)
        return bottom_ - cornerRows;
    return y + 1;
}

bool TRegion::Contains(int x, int y) const {
    const auto span = Row(y);
    return span && x >= span->Left && x < span->Right;
}

void TRegion::Offset(int dx, int dy) {
    left_ += dx;
    right_ += dx;
    top_ += dy;
    bottom_ += dy;
}
