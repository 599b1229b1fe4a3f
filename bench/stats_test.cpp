#include "stats.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using bench::bootstrapMedian;
using bench::pairRatio;
using bench::Samples;

TEST(BenchStats, BootstrapIsRepeatableAndHoldsTheMedian)
{
    const std::vector<double> values{0.73, 0.81, 0.88, 0.95, 0.97, 0.99, 1.04, 1.10, 1.20};
    const bench::Interval first = bootstrapMedian(values);
    const bench::Interval again = bootstrapMedian(values);
    EXPECT_EQ(first.low, again.low);
    EXPECT_EQ(first.high, again.high);
    EXPECT_LE(0.73, first.low);
    EXPECT_LT(first.low, 0.97);
    EXPECT_LT(0.97, first.high);
    EXPECT_LE(first.high, 1.20);
}

// Of two values, a resample's median is the low one a quarter of the time and the high one a
// quarter of the time: both ends of a 95 % interval reach them.
TEST(BenchStats, BootstrapIntervalIsTheMediansPercentiles)
{
    const bench::Interval i = bootstrapMedian({1.0, 3.0});
    EXPECT_EQ(i.low, 1.0);
    EXPECT_EQ(i.high, 3.0);
    const bench::Interval same = bootstrapMedian({2.0, 2.0, 2.0});
    EXPECT_EQ(same.low, 2.0);
    EXPECT_EQ(same.high, 2.0);
}

// A machine that slows down through the run moves both programs alike; the pairs keep that out.
TEST(BenchStats, RatiosArePairedByRoundAndSkipMissingRounds)
{
    const Samples mine{10.0, 20.0, std::nullopt, 40.0, 5.0};
    const Samples theirs{20.0, 40.0, 60.0, 80.0, 0.0};
    const auto r = pairRatio(mine, theirs);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->rounds.count, 3);
    EXPECT_EQ(r->rounds.median, 0.5);
    EXPECT_EQ(r->ci95.low, 0.5);
    EXPECT_EQ(r->ci95.high, 0.5);
    EXPECT_FALSE(pairRatio({std::nullopt}, {1.0}));
}

// Twenty rounds whose ratios spread from 0.73 to 1.20 around 0.97: the median alone would say
// "at most 1", the interval says the data cannot tell.
TEST(BenchStats, AWideSpreadGivesAnIntervalAcrossOne)
{
    Samples mine;
    Samples theirs;
    for (int i = 0; i < 20; ++i) {
        mine.emplace_back(0.73 + 0.47 * i / 19.0);
        theirs.emplace_back(1.0);
    }
    const auto r = pairRatio(mine, theirs);
    ASSERT_TRUE(r);
    EXPECT_LT(r->rounds.median, 1.0);
    EXPECT_GT(r->ci95.high, 1.0);
}

}  // namespace
