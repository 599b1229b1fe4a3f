// Summaries of a benchmark's per-round samples, and how far the data lets a ratio be trusted.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace bench {

// One sample per counted round; nullopt where the round did not yield one.
using Samples = std::vector<std::optional<double>>;

struct Summary
{
    double median = 0;
    double min = 0;
    double max = 0;
    int count = 0;
};

// A 95 % interval of a median.
struct Interval
{
    double low = 0;
    double high = 0;
};

struct Ratio
{
    Summary rounds;  // of the per-round ratios
    Interval ci95;   // of their median
};

[[nodiscard]] std::optional<Summary> summarize(const Samples& samples);

// The bootstrap's percentile interval of the median of `values`: the median of each of
// `resamples` draws of values.size() values with replacement, and the 2.5th and 97.5th
// percentiles of those medians. The seed is fixed so that a report is the same every time it is
// written from the same data.
[[nodiscard]] Interval bootstrapMedian(const std::vector<double>& values, int resamples = 10'000,
                                       std::uint32_t seed = 1);

// a[i] / b[i] over the rounds where both have a sample and b's is not zero: pairs taken in the
// same round see the same machine, however its speed drifts. The interval comes from resampling
// whole rounds, so it keeps the pairing.
[[nodiscard]] std::optional<Ratio> pairRatio(const Samples& a, const Samples& b);

}  // namespace bench
