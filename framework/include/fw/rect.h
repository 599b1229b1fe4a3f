// Points, sizes and rectangles in pixels. A rectangle's right and bottom edges are exclusive:
// width is right - left, height is bottom - top.
#pragma once

#include "fw/types.h"

struct POINT
{
    long x = 0;
    long y = 0;
};

struct SIZE
{
    long cx = 0;
    long cy = 0;
};

struct RECT
{
    long left = 0;
    long top = 0;
    long right = 0;
    long bottom = 0;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

// Adds no data to RECT, so it converts to a RECT pointer by returning this. Edges are stored as
// given and never sorted, so a width or height can be negative.
class CRect : public RECT
{
public:
    constexpr CRect() noexcept = default;
    constexpr CRect(long l, long t, long r, long b) noexcept
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    constexpr CRect(const RECT& r) noexcept : RECT(r) {}

    [[nodiscard]] constexpr long Width() const noexcept { return right - left; }
    [[nodiscard]] constexpr long Height() const noexcept { return bottom - top; }
    [[nodiscard]] constexpr SIZE Size() const noexcept { return {Width(), Height()}; }
    [[nodiscard]] constexpr POINT TopLeft() const noexcept { return {left, top}; }
    [[nodiscard]] constexpr POINT BottomRight() const noexcept { return {right, bottom}; }
    [[nodiscard]] constexpr bool IsRectEmpty() const noexcept
    {
        return right <= left || bottom <= top;
    }
    // Stricter than IsRectEmpty: {5, 5, 5, 9} is empty for its zero width but not null.
    [[nodiscard]] constexpr bool IsRectNull() const noexcept
    {
        return left == 0 && top == 0 && right == 0 && bottom == 0;
    }
    // {0, 0, 10, 10} holds (9, 9) but not (10, 9), so neighbours that share an edge never both
    // hold a point.
    [[nodiscard]] constexpr bool PtInRect(POINT p) const noexcept
    {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }

    constexpr void SetRect(long l, long t, long r, long b) noexcept { *this = CRect(l, t, r, b); }
    constexpr void SetRectEmpty() noexcept { *this = CRect(); }
    constexpr void OffsetRect(long dx, long dy) noexcept
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    // Both sides move, so the width grows by twice dx: {10, 10, 20, 20} inflated by (2, 3) becomes
    // {8, 7, 22, 23}. Negative amounts shrink it and can reverse the edges.
    constexpr void InflateRect(long dx, long dy) noexcept
    {
        left -= dx;
        right += dx;
        top -= dy;
        bottom += dy;
    }
    // Leaves the rectangle empty (all zero) when the two do not overlap.
    constexpr bool IntersectRect(const RECT& a, const RECT& b) noexcept
    {
        // Takes the larger left and top and the smaller right and bottom: {0, 0, 10, 10} with {5,
        // 5, 20, 20} gives {5, 5, 10, 10}. Building r first lets a or b be this same rectangle.
        const CRect r(a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
                      a.right < b.right ? a.right : b.right,
                      a.bottom < b.bottom ? a.bottom : b.bottom);
        *this = r.IsRectEmpty() ? CRect() : r;
        return !IsRectEmpty();
    }

    constexpr operator LPRECT() noexcept { return this; }
    constexpr operator LPCRECT() const noexcept { return this; }

    // Compares coordinates, so two empty rectangles at different places are unequal.
    friend constexpr bool operator==(const CRect& a, const CRect& b) noexcept
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};
