#include "xt/close_routes.h"

namespace xt {

const std::array<CloseRoute, 4>& closeRoutes()
{
    static const std::array<CloseRoute, 4> routes{
        CloseRoute{"CloseButton", [](const Display& d, WindowId w) { d.click(d.closeButton(w)); }},
        CloseRoute{"AltF4",
                   [](const Display& d, WindowId w) {
                       d.activate(w);
                       d.pressKeys("alt+F4");
                   }},
        CloseRoute{"WindowMenu",
                   [](const Display& d, WindowId w) {
                       d.openWindowMenu(w);
                       d.pressKey("c");
                   }},
        CloseRoute{"CloseRequest", [](const Display& d, WindowId w) { d.requestClose(w); }},
    };
    return routes;
}

}  // namespace xt
