// Reading the screen fast enough to poll it every millisecond.
#pragma once

#include <cstdint>
#include <vector>

#include "xt/display.h"

namespace bench {

// Pixels of one rectangle of the screen as 0xRRGGBB, row by row.
struct Pixels
{
    xt::Rect area;
    std::vector<std::uint32_t> values;

    friend bool operator==(const Pixels&, const Pixels&) = default;

    [[nodiscard]] std::uint32_t at(int x, int y) const  // coordinates within `area`
    {
        return values[static_cast<std::size_t>(y) * static_cast<std::size_t>(area.width) +
                      static_cast<std::size_t>(x)];
    }
    // Whether every pixel is `colour`, leaving out those in `except` (in `area`'s coordinates).
    [[nodiscard]] bool all(std::uint32_t colour, const xt::Rect& except = {}) const;
    [[nodiscard]] bool uniform() const;
    // The smallest rectangle (in `area`'s coordinates) holding every pixel that is not
    // `colour`; empty if there is none.
    [[nodiscard]] xt::Rect boundsOfAllBut(std::uint32_t colour) const;
};

// xt::Display::grab converts every pixel through XGetPixel, which takes milliseconds for a
// window; this takes the server's image as it is, for a 24-bit TrueColor screen like Xvfb's.
class ScreenReader
{
public:
    // Throws xt::Error if the screen is not 32 bits per pixel with the usual channel masks.
    explicit ScreenReader(const xt::Display& display);

    // `area` clipped to the screen; empty if nothing of it is on the screen.
    [[nodiscard]] Pixels grab(const xt::Rect& area) const;

private:
    const xt::Display& m_display;
    xt::Rect m_screen;
};

}  // namespace bench
