/*
 * Holds a fixed table of ways to close a window, each pairing a name and the lanes it runs on with
 * a function that carries it out on a desktop.
 */
#include "xt/close_routes.h"

#include "xt/display.h"

namespace xt {

const std::array<CloseRoute, 4>& closeRoutes()
{
    static const std::array<CloseRoute, 4> routes{
        CloseRoute{"CloseButton", x11Only,
                   [](const Desktop& d, WindowId w) {
                       const Display& x = d.x11Display();
                       x.click(x.closeButton(w));
                   }},
        CloseRoute{"AltF4", allLanes,
                   [](const Desktop& d, WindowId w) {
                       // The keys go to whichever window is active, so this one has to be active
                       // first.
                       d.activate(w);
                       d.pressKeys("alt+F4");
                   }},
        CloseRoute{"WindowMenu", x11Only,
                   [](const Desktop& d, WindowId w) {
                       // Returns only once the menu is on screen, so the key below cannot arrive
                       // too early.
                       d.x11Display().openWindowMenu(w);
                       d.pressKey("c");
                   }},
        CloseRoute{"CloseRequest", allLanes,
                   [](const Desktop& d, WindowId w) { d.requestClose(w); }},
    };
    return routes;
}

}  // namespace xt
