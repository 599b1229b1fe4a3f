// The ways a user closes a top-level window on the bed's desktop, for tables of cases.
#pragma once

#include <array>
#include <ostream>

#include "xt/desktop.h"

namespace xt {

struct CloseRoute
{
    const char* name = "";
    Lanes lanes;
    void (*close)(const Desktop&, WindowId) = nullptr;
    friend void PrintTo(const CloseRoute& r, std::ostream* os) { *os << r.name; }
};

// The title bar's close box, Alt+F4, the window menu's Close and a close request from the window
// manager (_NET_CLOSE_WINDOW; sway's kill). The bed's sway draws no title bar and has no window
// menu, so the box and the menu are the X11 lane's only.
[[nodiscard]] const std::array<CloseRoute, 4>& closeRoutes();

}  // namespace xt
