/*
 * Checks a picture of the window's client area in two steps: everything outside the button must be
 * the fill colour, then the other pixels must reach all the button's edges. Returns nullopt on
 * success, else a description.
 */
#include "xt/main_window.h"

#include <sstream>

namespace xt::main_window {

std::optional<std::string> paintedAroundButton(const Image& client, Rgb fill)
{
    const Rect visibleButton = button.intersected(client.bounds());
    if (const auto m = client.firstMismatch(fill, visibleButton)) {
        std::ostringstream os;
        os << "outside the button, " << *m;
        return os.str();
    }
    const auto drawn = client.boundsOfAllBut(fill);
    // Compares bounding boxes only, so fill-coloured pixels inside the button are allowed.
    if (drawn != visibleButton) {
        std::ostringstream os;
        os << "the button's pixels fill ";
        if (drawn) {
            os << *drawn;
        } else {
            os << "nothing";
        }
        os << ", not " << visibleButton;
        return os.str();
    }
    return std::nullopt;
}

}  // namespace xt::main_window
