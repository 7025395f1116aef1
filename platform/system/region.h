#pragma once

#include <optional>

// A run of pixels on one row: columns Left up to, not including, Right.
struct TSpan {
    int Left = 0;
    int Right = 0;
    friend bool operator==(const TSpan&, const TSpan&) = default;
};

// A region of the desktop's kind: a rectangle whose corners may be cut by a quarter of an
// ellipse. Every row of such a shape is one span, so rows are worked out when asked for,
// which keeps a huge region as cheap as a small one.
class TRegion {
public:
    TRegion() = default;
    // Covers columns left to right - 1 and rows top to bottom - 1.
    static TRegion Rect(int left, int top, int right, int bottom);
    // Leaves out the last column and row of its box; corners follow an ellipse of the given
    // diameters, cut down to the box. An ellipse is a box-sized corner ellipse.
    static TRegion RoundRect(int left, int top, int right, int bottom, int ellipseWidth,
                             int ellipseHeight);

    bool Empty() const { return right_ <= left_ || bottom_ <= top_; }
    // The columns and rows that may hold pixels: Left up to, not including, Right; likewise
    // Top and Bottom.
    int Left() const { return left_; }
    int Right() const { return right_; }
    int Top() const { return top_; }
    int Bottom() const { return bottom_; }
    std::optional<TSpan> Row(int y) const;
    // The end of the run of rows from y on that share y's span (at least y + 1): painting a
    // tall region costs its corners, not its height.
    int SameRowsUntil(int y) const;
    bool Contains(int x, int y) const;
    void Offset(int dx, int dy);

private:
    int Inset(int rowFromEdge) const;

    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
    int ellipseWidth_ = 0;
    int ellipseHeight_ = 0;
};
