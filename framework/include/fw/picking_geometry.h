// Where the picking field (hue across, saturation up) and the luminance bar (up) put each value.
// Positions outside the extent are clamped onto it; an extent of 1 or less has only its first
// position.
#pragma once

namespace fw::colour {

[[nodiscard]] int hueAt(int x, int width) noexcept;
[[nodiscard]] int satAt(int y, int height) noexcept;  // top row is SatMax
[[nodiscard]] int lumAt(int y, int height) noexcept;  // top row is LumMax
[[nodiscard]] int xForHue(int hue, int width) noexcept;
[[nodiscard]] int yForSat(int sat, int height) noexcept;
[[nodiscard]] int yForLum(int lum, int height) noexcept;

}  // namespace fw::colour
