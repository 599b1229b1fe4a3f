// Three fractions of full intensity, as a desktop's colour picker answers, mapped to bytes.
#include <cmath>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "fw/colour_fractions.h"

namespace {

using fw::colour::fromFractions;

struct Mapping
{
    double fraction;
    int byte;
};

TEST(ColourFractions, EachMapsToTheNearestByteHalvesUp)
{
    // The cases sit on both sides of the rounding limit: 0.5 * 255 = 127.5 goes up to 128, while
    // 254.49 stays at 254. Negative zero counts as zero.
    const Mapping cases[] = {
        {0.0, 0},           {-0.0, 0},           {1.0, 255},     {0.5, 128},
        {127.0 / 255, 127}, {1.0 / 255, 1},      {0.5 / 255, 1}, {0.49 / 255, 0},
        {254.5 / 255, 255}, {254.49 / 255, 254}, {0.2, 51},      {0.7, 179},
    };
    for (const Mapping& c : cases) {
        const auto b = static_cast<BYTE>(c.byte);
        // Each channel is tried alone with the others at zero, so a value landing in the wrong
        // channel shows.
        EXPECT_EQ(fromFractions(c.fraction, 0, 0), RGB(b, 0, 0)) << c.fraction;
        EXPECT_EQ(fromFractions(0, c.fraction, 0), RGB(0, b, 0)) << c.fraction;
        EXPECT_EQ(fromFractions(0, 0, c.fraction), RGB(0, 0, b)) << c.fraction;
    }
    EXPECT_EQ(fromFractions(0.2, 0.4, 0.6), RGB(51, 102, 153));
}

TEST(ColourFractions, AnythingOutsideZeroToOneRefusesTheWholeColour)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Nothing is clamped, not even the smallest double above 1. NaN needs its own cases because it
    // compares false with both limits, so a check for "below 0 or above 1" alone would let it
    // through.
    const double refused[] = {nan,
                              -nan,
                              inf,
                              -inf,
                              -1e-12,
                              1.0 + 1e-12,
                              -1.0,
                              2.0,
                              255.0,
                              std::numeric_limits<double>::max(),
                              std::nextafter(1.0, 2.0)};
    // The bad value visits each position, as one good component must not rescue the colour.
    for (const double r : refused) {
        EXPECT_EQ(fromFractions(r, 0.5, 0.5), std::nullopt) << r;
        EXPECT_EQ(fromFractions(0.5, r, 0.5), std::nullopt) << r;
        EXPECT_EQ(fromFractions(0.5, 0.5, r), std::nullopt) << r;
    }
}

}  // namespace
