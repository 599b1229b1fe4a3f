// Points and rectangles in X coordinates: origin top-left, right and bottom edges exclusive.
#pragma once

#include <algorithm>
#include <iosfwd>
#include <string>

namespace xt {

struct Point
{
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The edges are not put in order: a right edge left of the left one gives a negative width,
    // which empty() reports as empty.
    static constexpr Rect fromEdges(int left, int top, int right, int bottom)
    {
        return {left, top, right - left, bottom - top};
    }
    [[nodiscard]] constexpr int right() const { return x + width; }
    [[nodiscard]] constexpr int bottom() const { return y + height; }
    [[nodiscard]] constexpr bool empty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] constexpr Point topLeft() const { return {x, y}; }
    // Halves round down, so x = 10 with width 5 gives 12, the middle pixel; a non-empty rectangle
    // contains its centre.
    [[nodiscard]] constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool contains(Point p) const
    {
        return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
    }
    [[nodiscard]] constexpr bool contains(const Rect& r) const
    {
        // Touching edges count as inside, since both sides' right and bottom are exclusive. An
        // empty `r` gets no special case: its position still decides.
        return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
    }
    [[nodiscard]] constexpr Rect translated(int dx, int dy) const
    {
        return {x + dx, y + dy, width, height};
    }
    [[nodiscard]] constexpr Rect intersected(const Rect& r) const
    {
        const int l = std::max(x, r.x);
        const int t = std::max(y, r.y);
        // The far edges are held at l and t so that disjoint rectangles give zero, not negative,
        // sizes: spans 0-10 and 20-30 give l = 20, right edge 20, width 0.
        return fromEdges(l, t, std::max(l, std::min(right(), r.right())),
                         std::max(t, std::min(bottom(), r.bottom())));
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// What a window manager adds around a client window, as _NET_FRAME_EXTENTS gives it.
struct FrameExtents
{
    // The order is the property's own, left, right, top, bottom, unlike fromEdges(); it matters
    // when initialising by position.
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    friend bool operator==(const FrameExtents&, const FrameExtents&) = default;
};

[[nodiscard]] constexpr Rect outerRect(const Rect& client, const FrameExtents& e)
{
    // A client at (25,25) of 385x175 with extents 1, 1, 20, 5 gives (24,5)-(411,205), 387x200.
    return Rect::fromEdges(client.x - e.left, client.y - e.top, client.right() + e.right,
                           client.bottom() + e.bottom);
}

// "(25,25)-(410,200) 385x175": edges first, as the window's geometry is usually stated.
[[nodiscard]] std::string toString(const Rect& r);
std::ostream& operator<<(std::ostream& os, const Point& p);
std::ostream& operator<<(std::ostream& os, const Rect& r);
std::ostream& operator<<(std::ostream& os, const FrameExtents& e);

}  // namespace xt
