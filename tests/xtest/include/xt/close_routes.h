// The ways a user closes a top-level window on the bed's desktop, for tables of cases.
#pragma once

#include <array>
#include <ostream>

#include "xt/display.h"

namespace xt {

struct CloseRoute
{
    const char* name;
    void (*close)(const Display&, WindowId);
    friend void PrintTo(const CloseRoute& r, std::ostream* os) { *os << r.name; }
};

// The title bar's close box, Alt+F4, the window menu's Close and a _NET_CLOSE_WINDOW request.
[[nodiscard]] const std::array<CloseRoute, 4>& closeRoutes();

}  // namespace xt
