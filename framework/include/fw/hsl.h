// Hue, saturation and luminance on the classic integer scale, and the conversions to and from
// RGB.
#pragma once

#include <span>

#include "fw/types.h"

namespace fw::colour {

// Hue runs round a circle: 240 would be hue 0 again, so 239 is the largest hue.
inline constexpr int HueMax = 239;
inline constexpr int SatMax = 240;
inline constexpr int LumMax = 240;
// The hue a grey reports; greys have saturation 0 and any hue gives the same grey.
inline constexpr int GreyHue = 160;

struct Hsl
{
    int hue = 0;  // 0..HueMax
    int sat = 0;  // 0..SatMax
    int lum = 0;  // 0..LumMax
    friend bool operator==(const Hsl&, const Hsl&) = default;
};

// Each component clamped into its range.
[[nodiscard]] Hsl clamped(Hsl hsl) noexcept;

// Each component is clamped into its range first. The top byte of the result is 0.
[[nodiscard]] COLORREF fromHsl(Hsl hsl) noexcept;
// fromHsl for each of `hues` at one saturation and luminance, into `out` (as long as `hues`): the
// same colours, for the price of a few hues, since the three channels share one curve.
void fromHslRow(std::span<const int> hues, int sat, int lum, std::span<COLORREF> out) noexcept;
// Ignores the top byte of the colour. Whenever fromHsl can produce the colour at all, the
// result maps back to it exactly: fromHsl(toHsl(c)) == c. For the other colours it is the
// classic formula's estimate, which maps back to a near colour.
[[nodiscard]] Hsl toHsl(COLORREF colour) noexcept;

}  // namespace fw::colour
