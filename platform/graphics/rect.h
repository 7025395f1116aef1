/*
 * Holds integer points and rectangles and converts the rectangles to and from Qt's. Nothing is
 * normalised, so a Right below Left gives a negative width.
 */
#pragma once

#include <QRect>

struct TPoint {
    int X = 0;
    int Y = 0;
};

// Right and bottom lie just outside the rectangle, as the desktop's rectangles do.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    static TRect FromQRect(const QRect& r) {
        // QRect's right() is the last column inside, so the edge is taken as left plus width:
        // QRect(2, 3, 10, 5) has right() 11 and gives Right 12.
        return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect Rect(int left, int top, int right, int bottom) {
    return {left, top, right, bottom};
}

inline bool OffsetRect(TRect& rect, int dx, int dy) {
    rect.Left += dx;
    rect.Right += dx;
    rect.Top += dy;
    rect.Bottom += dy;
    return true;
}
