#include "fw/hsl.h"

#include <algorithm>
#include <array>

#include "fw/palette.h"

namespace fw::colour {
namespace {

// The classic integer HLS conversion: saturation and luminance on 0..HlsMax, hue on a circle of
// HlsMax steps, every division rounded.
constexpr int HlsMax = 240;
constexpr int RgbMax = 255;

// One channel on the 0..HlsMax scale, from the two magic values and the channel's hue.
int hueToValue(int n1, int n2, int hue) noexcept
{
    if (hue < 0) {
        hue += HlsMax;
    } else if (hue >= HlsMax) {
        hue -= HlsMax;
    }
    constexpr int sixth = HlsMax / 6;
    if (hue < sixth) {
        return n1 + ((n2 - n1) * hue + sixth / 2) / sixth;
    }
    if (hue < HlsMax / 2) {
        return n2;
    }
    if (hue < HlsMax * 2 / 3) {
        return n1 + ((n2 - n1) * (HlsMax * 2 / 3 - hue) + sixth / 2) / sixth;
    }
    return n1;
}

BYTE toChannel(int value) noexcept
{
    return static_cast<BYTE>(std::clamp((value * RgbMax + HlsMax / 2) / HlsMax, 0, RgbMax));
}

// The direct formula. Its rounding sometimes lands next to a point that maps back exactly.
Hsl estimateHsl(COLORREF colour) noexcept
{
    const int r = GetRValue(colour);
    const int g = GetGValue(colour);
    const int b = GetBValue(colour);
    const int high = std::max({r, g, b});
    const int low = std::min({r, g, b});
    const int sum = high + low;
    const int lum = (sum * HlsMax + RgbMax) / (2 * RgbMax);
    if (high == low) {
        return {GreyHue, 0, lum};
    }
    const int spread = high - low;
    const int divisor = lum <= HlsMax / 2 ? sum : 2 * RgbMax - sum;
    const int sat = (spread * HlsMax + divisor / 2) / divisor;

    const auto delta = [&](int channel) {
        return ((high - channel) * (HlsMax / 6) + spread / 2) / spread;
    };
    int hue = 0;
    if (r == high) {
        hue = delta(b) - delta(g);
    } else if (g == high) {
        hue = HlsMax / 3 + delta(r) - delta(b);
    } else {
        hue = HlsMax * 2 / 3 + delta(g) - delta(r);
    }
    hue = (hue % HlsMax + HlsMax) % HlsMax;
    return {hue, sat, lum};
}

// Steps from the estimate, nearest first, hue steps after saturation steps. The exhaustive test
// over every colour shows each exact point the estimate misses lies within them.
struct Step
{
    int hue;
    int sat;
};
constexpr std::array<Step, 24> SearchSteps{{
    {0, 1},  {0, -1},  {1, 0},  {-1, 0},  {0, 2}, {0, -2}, {1, 1},  {1, -1},
    {-1, 1}, {-1, -1}, {2, 0},  {-2, 0},  {1, 2}, {1, -2}, {-1, 2}, {-1, -2},
    {2, 1},  {2, -1},  {-2, 1}, {-2, -1}, {2, 2}, {2, -2}, {-2, 2}, {-2, -2},
}};

}  // namespace

Hsl clamped(Hsl hsl) noexcept
{
    return {std::clamp(hsl.hue, 0, HueMax), std::clamp(hsl.sat, 0, SatMax),
            std::clamp(hsl.lum, 0, LumMax)};
}

COLORREF fromHsl(Hsl hsl) noexcept
{
    const auto [hue, sat, lum] = clamped(hsl);
    if (sat == 0) {
        const BYTE grey = toChannel(lum);
        return RGB(grey, grey, grey);
    }
    const int magic2 = lum <= HlsMax / 2 ? (lum * (HlsMax + sat) + HlsMax / 2) / HlsMax
                                         : lum + sat - (lum * sat + HlsMax / 2) / HlsMax;
    const int magic1 = 2 * lum - magic2;
    return RGB(toChannel(hueToValue(magic1, magic2, hue + HlsMax / 3)),
               toChannel(hueToValue(magic1, magic2, hue)),
               toChannel(hueToValue(magic1, magic2, hue - HlsMax / 3)));
}

void fromHslRow(std::span<const int> hues, int sat, int lum, std::span<COLORREF> out) noexcept
{
    // Sampled once for every hue of the circle, twice round so that each channel, the curve a
    // third of the circle on, is read without wrapping. The curve is flat from the end of its rise
    // to the half circle and from the end of its fall on, so only its slopes are computed.
    const Hsl any = clamped({0, sat, lum});
    std::array<BYTE, std::size_t{2} * HlsMax> curve{};
    if (any.sat == 0) {
        curve.fill(toChannel(any.lum));
    } else {
        const int magic2 = any.lum <= HlsMax / 2
                               ? (any.lum * (HlsMax + any.sat) + HlsMax / 2) / HlsMax
                               : any.lum + any.sat - (any.lum * any.sat + HlsMax / 2) / HlsMax;
        const int magic1 = 2 * any.lum - magic2;
        constexpr int sixth = HlsMax / 6;
        for (std::size_t hue = 0; hue < HlsMax; ++hue) {
            const bool flat = (hue > sixth && hue < HlsMax / 2) || hue > HlsMax * 2 / 3;
            curve.at(hue) = flat ? curve.at(hue - 1)
                                 : toChannel(hueToValue(magic1, magic2, static_cast<int>(hue)));
            curve.at(hue + HlsMax) = curve.at(hue);
        }
    }
    const std::size_t count = std::min(hues.size(), out.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto hue = static_cast<std::size_t>(std::clamp(hues[i], 0, HueMax));
        out[i] = RGB(curve[hue + HlsMax / 3], curve[hue], curve[hue + HlsMax * 2 / 3]);
    }
}

Hsl toHsl(COLORREF colour) noexcept
{
    colour &= RgbMask;
    const Hsl estimate = estimateHsl(colour);
    if (fromHsl(estimate) == colour) {
        return estimate;
    }
    for (const Step step : SearchSteps) {
        const Hsl candidate{(estimate.hue + step.hue + HlsMax) % HlsMax, estimate.sat + step.sat,
                            estimate.lum};
        if (candidate.sat >= 0 && candidate.sat <= SatMax && fromHsl(candidate) == colour) {
            return candidate;
        }
    }
    return estimate;
}

}  // namespace fw::colour
