/*
 * Reduces samples to a median with its range, and pairs two programs' samples into ratios with a
 * bootstrap interval. Both public summaries first drop the unusable entries and then share
 * summaryOf, so missing rounds never count as zeros.
 */
#include "stats.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace bench {

namespace {

// Takes a copy because sorting reorders it. The values must not be empty: the even branch would
// index before the start. {1, 3} gives 2.
double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

std::optional<Summary> summaryOf(const std::vector<double>& values)
{
    if (values.empty()) {
        return std::nullopt;
    }
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    return Summary{medianOf(values), *lo, *hi, static_cast<int>(values.size())};
}

}  // namespace

std::optional<Summary> summarize(const Samples& samples)
{
    std::vector<double> values;
    for (const auto& s : samples) {
        if (s) {
            values.push_back(*s);
        }
    }
    return summaryOf(values);
}

Interval bootstrapMedian(const std::vector<double>& values, int resamples, std::uint32_t seed)
{
    // Without values, the upper bound values.size() - 1 of the distribution would wrap around.
    if (values.empty() || resamples < 1) {
        return {};
    }
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
    std::vector<double> medians;
    medians.reserve(static_cast<std::size_t>(resamples));
    std::vector<double> draw(values.size());
    for (int r = 0; r < resamples; ++r) {
        std::generate(draw.begin(), draw.end(), [&] { return values[pick(random)]; });
        medians.push_back(medianOf(draw));
    }
    std::sort(medians.begin(), medians.end());
    // Takes the nearest rank without interpolating: of 10,000 medians, 0.025 * 9999 = 249.975
    // picks index 250 and 0.975 picks index 9749.
    const auto at = [&](double fraction) {
        const auto last = static_cast<double>(medians.size() - 1);
        return medians[static_cast<std::size_t>(std::lround(fraction * last))];
    };
    return {at(0.025), at(0.975)};
}

std::optional<Ratio> pairRatio(const Samples& a, const Samples& b)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] && b[i] && *b[i] != 0) {
            ratios.push_back(*a[i] / *b[i]);
        }
    }
    const auto rounds = summaryOf(ratios);
    if (!rounds) {
        return std::nullopt;
    }
    return Ratio{*rounds, bootstrapMedian(ratios)};
}

}  // namespace bench
