// Where the picking field and the luminance bar put each value.
#include <gtest/gtest.h>

#include "fw/hsl.h"
#include "fw/picking_geometry.h"

namespace {

// Checks the conversions between a position along an axis and the hue, saturation or luminance
// shown there. Hue grows with the position, while saturation and luminance start at their maximum
// at position 0 and fall to 0. The first test pins the ends, the clamping and degenerate extents;
// the second sweeps many extents for ordering and round trips.
TEST(Picking, EndsAndOutside)
{
    using namespace fw::colour;
    EXPECT_EQ(hueAt(0, 200), 0);
    // An extent of 200 has positions 0 to 199, so the last one, not 200, carries the maximum.
    EXPECT_EQ(hueAt(199, 200), HueMax);
    EXPECT_EQ(hueAt(-50, 200), 0);
    EXPECT_EQ(hueAt(5'000, 200), HueMax);
    EXPECT_EQ(satAt(0, 100), SatMax);
    EXPECT_EQ(satAt(99, 100), 0);
    EXPECT_EQ(satAt(-1, 100), SatMax);
    EXPECT_EQ(satAt(100, 100), 0);
    EXPECT_EQ(lumAt(0, 100), LumMax);
    EXPECT_EQ(lumAt(1'000, 100), 0);
    EXPECT_EQ(xForHue(HueMax, 200), 199);
    EXPECT_EQ(xForHue(HueMax + 1, 200), 199);
    EXPECT_EQ(xForHue(-1, 200), 0);
    EXPECT_EQ(yForSat(SatMax, 100), 0);
    EXPECT_EQ(yForSat(-7, 100), 99);
    EXPECT_EQ(yForLum(0, 100), 99);
    EXPECT_EQ(yForLum(LumMax * 2, 100), 0);

    // With one position or fewer there is no span to scale over, so each conversion answers as for
    // position 0: hue 0, but full saturation and luminance.
    for (const int extent : {-5, 0, 1}) {
        SCOPED_TRACE(extent);
        EXPECT_EQ(hueAt(3, extent), 0);
        EXPECT_EQ(satAt(3, extent), SatMax);
        EXPECT_EQ(lumAt(-3, extent), LumMax);
        EXPECT_EQ(xForHue(100, extent), 0);
        EXPECT_EQ(yForSat(100, extent), 0);
        EXPECT_EQ(yForLum(100, extent), 0);
    }
    // Extents far beyond any screen do not overflow.
    EXPECT_EQ(xForHue(HueMax, 2'000'000'000), 1'999'999'999);
    // Position times HueMax is about 478 thousand million here, far beyond a 32-bit int.
    EXPECT_EQ(hueAt(1'999'999'999, 2'000'000'000), HueMax);
}

TEST(Picking, MappingsInvertEachOther)
{
    using namespace fw::colour;
    struct Axis
    {
        const char* what;
        int (*valueAt)(int, int);
        int (*positionFor)(int, int);
        int max;
        bool grows;  // along the position
    };
    const Axis axes[] = {{"hue", hueAt, xForHue, HueMax, true},
                         {"sat", satAt, yForSat, SatMax, false},
                         {"lum", lumAt, yForLum, LumMax, false}};
    for (const Axis& axis : axes) {
        // The values around 240 matter most: hue has 240 values and the other two 241, so at those
        // extents positions and values pair off one to one and both round trips below run.
        for (const int extent : {2, 3, 17, 100, 239, 240, 241, 242, 500, 1'000}) {
            SCOPED_TRACE(testing::Message() << axis.what << " over " << extent);
            int previous = axis.valueAt(0, extent);
            for (int p = 1; p < extent; ++p) {
                const int value = axis.valueAt(p, extent);
                // Equality is allowed because neighbours may share a value, as when 1,000
                // positions show 240 hues.
                EXPECT_TRUE(axis.grows ? value >= previous : value <= previous) << p;
                previous = value;
            }
            // Where positions are coarser than values every position comes back, and the other
            // way round every value does.
            if (extent - 1 <= axis.max) {
                for (int p = 0; p < extent; ++p) {
                    ASSERT_EQ(axis.positionFor(axis.valueAt(p, extent), extent), p);
                }
            }
            if (extent - 1 >= axis.max) {
                for (int v = 0; v <= axis.max; ++v) {
                    ASSERT_EQ(axis.valueAt(axis.positionFor(v, extent), extent), v);
                }
            }
        }
    }
}

}  // namespace
