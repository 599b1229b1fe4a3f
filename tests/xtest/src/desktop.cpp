#include "xt/desktop.h"

#include <ostream>

#include "lanes.h"

namespace xt {

const char* nameOf(Lane lane)
{
    switch (lane) {
        case Lane::X11:
            return "X11";
        case Lane::Wayland:
            return "Wayland";
        case Lane::SwayDefaults:
            return "SwayDefaults";
        case Lane::KWin:
            return "KWin";
        case Lane::Gnome:
            return "Gnome";
    }
    return "?";
}

std::ostream& operator<<(std::ostream& os, Lane lane)
{
    return os << nameOf(lane);
}

Process Desktop::start(const std::string& program, const std::vector<std::string>& args) const
{
    // Without an environment of the caller's own, the program gets this desktop's, and so runs
    // against it.
    return start(program, args, environment());
}

bool Desktop::waitUntil(const std::function<bool()>& condition, Duration timeout) const
{
    return xt::waitUntil(condition, timeout);
}

WindowId Desktop::findClient(std::string_view caption, Duration timeout) const
{
    // The condition leaves its last result here, so the value is set whenever the wait succeeds.
    std::optional<WindowId> found;
    if (!waitUntil(
            [&] {
                found = clientByCaption(caption);
                return found.has_value();
            },
            timeout)) {
        throw Error("no window captioned \"" + std::string(caption) + "\" within " +
                    std::to_string(timeout.count()) + " ms");
    }
    return *found;
}

const Display& Desktop::x11Display() const
{
    // A null pointer from x11() marks a lane without an X display; turning it into an Error spares
    // callers the check.
    const Display* display = x11();
    if (display == nullptr) {
        throw Error(std::string("only the X11 lane has an X display, not the ") + nameOf(lane()) +
                    " lane");
    }
    return *display;
}

void Desktop::click(Point p, int button) const
{
    moveMouse(p);
    buttonDown(button);
    buttonUp(button);
}

std::unique_ptr<Desktop> makeDesktop(Lane lane)
{
    switch (lane) {
        case Lane::X11:
            break;
        case Lane::Wayland:
            return detail::makeWaylandDesktop({}, SwayActivation::Granted);
        case Lane::SwayDefaults:
            return detail::makeWaylandDesktop({}, SwayActivation::AsShipped);
        case Lane::KWin:
            return detail::makeKWinDesktop();
        case Lane::Gnome:
            return detail::makeGnomeDesktop();
    }
    return detail::makeX11Desktop();
}

std::unique_ptr<Desktop> makeDesktop(const SwayScreen& screen)
{
    return detail::makeWaylandDesktop(screen, SwayActivation::Granted);
}

}  // namespace xt
