/*
 * Converts between pixel positions in the picking areas and hue, saturation and luminance values.
 * Both directions scale over extent - 1, so the first and last pixels match the ends of the range
 * exactly. Positions and values outside their range are clamped to it.
 */
#include "fw/picking_geometry.h"

#include <algorithm>

#include "fw/hsl.h"

namespace fw::colour {
namespace {

// value * to / from, rounded, for from > 0; wide enough for any int extent.
int scaled(int value, int to, int from) noexcept
{
    // Adding half the divisor rounds to nearest: position 1 of 4 with max 10 gives (10 + 1) / 3 =
    // 3.
    return static_cast<int>((static_cast<long long>(value) * to + from / 2) / from);
}

// Position 0 is 0 and the last position is max.
int valueAt(int position, int extent, int max) noexcept
{
    // A single pixel would make the divisor extent - 1 zero.
    if (extent <= 1) {
        return 0;
    }
    return scaled(std::clamp(position, 0, extent - 1), max, extent - 1);
}

int positionFor(int value, int max, int extent) noexcept
{
    if (extent <= 1) {
        return 0;
    }
    return scaled(std::clamp(value, 0, max), extent - 1, max);
}

// Vertical scales grow upwards.
int valueAtFromBottom(int y, int height, int max) noexcept
{
    if (height <= 1) {
        // The only row is also the top one, which stands for max.
        return max;
    }
    return valueAt(height - 1 - std::clamp(y, 0, height - 1), height, max);
}

int positionFromBottom(int value, int max, int height) noexcept
{
    if (height <= 1) {
        return 0;
    }
    // With height 5 and max 8, value 2 lies 1 above the bottom, so y is 3; valueAtFromBottom turns
    // 3 back into 2.
    return height - 1 - positionFor(value, max, height);
}

}  // namespace

int hueAt(int x, int width) noexcept
{
    return valueAt(x, width, HueMax);
}

int satAt(int y, int height) noexcept
{
    return valueAtFromBottom(y, height, SatMax);
}

int lumAt(int y, int height) noexcept
{
    return valueAtFromBottom(y, height, LumMax);
}

int xForHue(int hue, int width) noexcept
{
    return positionFor(hue, HueMax, width);
}

int yForSat(int sat, int height) noexcept
{
    return positionFromBottom(sat, SatMax, height);
}

int yForLum(int lum, int height) noexcept
{
    return positionFromBottom(lum, LumMax, height);
}

}  // namespace fw::colour
