// Hue, saturation and luminance, and the colours the scale can hold.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "fw/colour_text.h"
#include "fw/hsl.h"
#include "test_colours.h"

namespace {

using fw::colour::fromHsl;
using fw::colour::Hsl;
using fw::colour::toHsl;
using namespace fw::colour::test;

struct HslCase
{
    const char* what{};
    COLORREF colour{};
    Hsl hsl{};
};

TEST(Hsl, NamedColours)
{
    const HslCase cases[] = {
        {"black", Black, {160, 0, 0}},
        {"white", White, {160, 0, 240}},
        {"red", Red, {0, 240, 120}},
        {"green", Green, {80, 240, 120}},
        {"blue", Blue, {160, 240, 120}},
        {"yellow", RGB(255, 255, 0), {40, 240, 120}},
        {"magenta", RGB(255, 0, 255), {200, 240, 120}},
        {"grey", Grey, {160, 0, 120}},
        {"silver", Silver, {160, 0, 181}},
        {"dark grey", RGB(64, 64, 64), {160, 0, 60}},
        {"maroon", RGB(128, 0, 0), {0, 240, 60}},
        {"dusky red", RGB(128, 64, 64), {0, 80, 90}},
        {"steel blue", RGB(0x33, 0x66, 0x99), {140, 120, 96}},
        {"plum", RGB(0x66, 0x44, 0x99), {176, 92, 104}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(toHsl(c.colour), c.hsl);
        EXPECT_EQ(fromHsl(c.hsl), c.colour);
    }
}

TEST(Hsl, GreysHaveNoSaturationAndTheClassicHue)
{
    for (int v = 0; v <= 255; ++v) {
        const auto b = static_cast<BYTE>(v);
        const Hsl hsl = toHsl(RGB(b, b, b));
        EXPECT_EQ(hsl.sat, 0) << v;
        EXPECT_EQ(hsl.hue, fw::colour::GreyHue) << v;
    }
    // Without saturation the hue has no say.
    EXPECT_EQ(fromHsl({0, 0, 120}), Grey);
    EXPECT_EQ(fromHsl({239, 0, 120}), Grey);
}

TEST(Hsl, InputsAreClampedNotWrapped)
{
    EXPECT_EQ(fromHsl({-5, 300, 500}), White);
    EXPECT_EQ(fromHsl({0, -1, -1}), Black);
    // 240 is past the last hue: it clamps to 239, a red with a touch of blue, not to 0.
    EXPECT_EQ(fromHsl({240, 240, 120}), fromHsl({239, 240, 120}));
    EXPECT_EQ(fromHsl({239, 240, 120}), RGB(255, 0, 6));
    EXPECT_EQ(fromHsl({-1, 240, 120}), Red);
}

// The row is the field's fast path: it must give fromHsl's colours exactly, out-of-range inputs
// clamped alike, for every saturation and the luminances where the formula changes branch.
TEST(Hsl, ARowGivesEachHuesColourExactly)
{
    std::vector<int> hues;
    for (int hue = -3; hue <= fw::colour::HueMax + 3; ++hue) {
        hues.push_back(hue);
    }
    std::vector<COLORREF> row(hues.size());
    for (const int lum : {-1, 0, 1, 60, 119, 120, 121, 200, 240, 241}) {
        for (int sat = -1; sat <= fw::colour::SatMax + 1; ++sat) {
            fw::colour::fromHslRow(hues, sat, lum, row);
            for (std::size_t i = 0; i < hues.size(); ++i) {
                ASSERT_EQ(row[i], fromHsl({hues[i], sat, lum}))
                    << "hue " << hues[i] << ", sat " << sat << ", lum " << lum;
            }
        }
    }
}

TEST(Hsl, TopByteIsIgnored)
{
    EXPECT_EQ(toHsl(0xFF0000FFU), toHsl(Red));
}

// Which of the 2^24 colours fromHsl can produce, computed once over the whole HSL grid.
const std::vector<bool>& heldColours()
{
    static const std::vector<bool> held = [] {
        std::vector<bool> image(ColourCount);
        for (int hue = 0; hue <= fw::colour::HueMax; ++hue) {
            for (int sat = 0; sat <= fw::colour::SatMax; ++sat) {
                for (int lum = 0; lum <= fw::colour::LumMax; ++lum) {
                    image[fromHsl({hue, sat, lum})] = true;
                }
            }
        }
        return image;
    }();
    return held;
}

TEST(HslScale, EveryColourItCanHoldRoundTrips)
{
    const std::vector<bool>& held = heldColours();
    std::size_t failures = 0;
    std::optional<COLORREF> first;
    for (COLORREF c = 0; c < ColourCount; ++c) {
        if (held[c] && fromHsl(toHsl(c)) != c) {
            ++failures;
            first = first.value_or(c);
        }
    }
    EXPECT_EQ(failures, 0U) << "first: " << fw::colour::formatColourText(first.value_or(0));
}

// The colours fromHsl can produce, built from the shape of the classic model instead of through
// fromHsl, so the set and its count do not rest on the code they check. On the 0..240 scale a
// grey is its luminance.
// Any other colour has its largest channel at n2 and its smallest at n1, the model's two values
// for its luminance and saturation; the third channel stands on one of the 41 steps of the
// ramp a sixth of the hue circle takes from n1 to n2; and the hue circle puts the three
// channels in each of the six orders. Each value then rounds onto 0..255.
std::vector<bool> coloursOfTheModelsShape()
{
    const auto channel = [](int value) {
        return static_cast<BYTE>(std::clamp((value * 255 + 120) / 240, 0, 255));
    };
    std::vector<bool> held(ColourCount);
    for (int lum = 0; lum <= 240; ++lum) {
        const BYTE grey = channel(lum);
        held[RGB(grey, grey, grey)] = true;
        for (int sat = 1; sat <= 240; ++sat) {
            const int n2 =
                lum <= 120 ? (lum * (240 + sat) + 120) / 240 : lum + sat - (lum * sat + 120) / 240;
            const int n1 = 2 * lum - n2;
            for (int step = 0; step <= 40; ++step) {
                std::array<BYTE, 3> c{channel(n1), channel(n1 + ((n2 - n1) * step + 20) / 40),
                                      channel(n2)};
                do {
                    held[RGB(c[0], c[1], c[2])] = true;
                } while (std::next_permutation(c.begin(), c.end()));
            }
        }
    }
    return held;
}

TEST(HslScale, ColoursItCannotHold)
{
    const std::vector<bool>& held = heldColours();
    const auto count = static_cast<std::size_t>(std::count(held.begin(), held.end(), false));
    const std::vector<bool> shape = coloursOfTheModelsShape();
    const auto differ = static_cast<std::size_t>(
        std::mismatch(held.begin(), held.end(), shape.begin()).first - held.begin());
    EXPECT_EQ(differ, ColourCount) << "first colour held by one and not the other: "
                                   << fw::colour::formatColourText(static_cast<COLORREF>(differ));
    // The grid has 240 * 241 * 241 = 13,939,440 points, fewer than 2^24 colours, and the
    // classic formula rounds every channel through the 0..240 scale first, so each channel
    // takes at most 241 of its 256 values and many grid points land on the same colour: the
    // scale holds 938,681 colours. The count alone would not notice every fault (rounding one
    // of the hue ramps down instead of to nearest leaves it as it is), hence the set above.
    EXPECT_EQ(count, 13'838'535U);
}

TEST(HslScale, ColoursItCannotHoldGetANearPoint)
{
    // Every 101st colour: the search behind toHsl makes the full range slow, and a stride
    // coprime to 256 still visits every value of every channel.
    int worst = 0;
    for (COLORREF c = 0; c < ColourCount; c += 101) {
        const Hsl hsl = toHsl(c);
        ASSERT_GE(hsl.hue, 0);
        ASSERT_LE(hsl.hue, fw::colour::HueMax);
        ASSERT_GE(hsl.sat, 0);
        ASSERT_LE(hsl.sat, fw::colour::SatMax);
        ASSERT_GE(hsl.lum, 0);
        ASSERT_LE(hsl.lum, fw::colour::LumMax);
        const COLORREF back = fromHsl(hsl);
        worst = std::max({worst, std::abs(GetRValue(back) - GetRValue(c)),
                          std::abs(GetGValue(back) - GetGValue(c)),
                          std::abs(GetBValue(back) - GetBValue(c))});
    }
    EXPECT_LE(worst, 5);
}

}  // namespace
