// Telling when a program paints part of its window, from the X server's damage reports.
#pragma once

#include <cstdint>

#include "xt/display.h"

namespace bench {

// Reports every drawing into one window. Pixels alone cannot tell a program's paint from the
// window manager's frame showing through where the program has not painted yet: both may be
// white. A damage report can: a window that paints its own background, or whose program draws
// into it, is damaged; a frame behind it is another window.
class PaintWatch
{
public:
    // Throws xt::Error if the server has no DAMAGE extension.
    PaintWatch(const xt::Display& display, xt::WindowId window);
    ~PaintWatch();
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    // Whether a report that arrived since the last call covers `point` (window coordinates).
    // Does not wait: reads what the server has sent so far.
    [[nodiscard]] bool paintedAt(xt::Point point);

private:
    const xt::Display& m_display;
    int m_eventBase = 0;
    std::uint64_t m_damage = 0;
};

}  // namespace bench
