// The desktop benchmark's results: per-run samples, their summaries, and the ways they are
// written out (a Markdown table, JSON, an SVG chart).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct Metric
{
    std::string id;  // the key in the JSON file
    std::string label;
    std::string unit;
    int decimals = 1;
};

// One sample per counted run; nullopt where the run did not yield one.
using Samples = std::vector<std::optional<double>>;

struct ProgramResult
{
    std::string name;
    std::string skipped;                     // why the program was not measured; empty if it was
    std::map<std::string, Samples> samples;  // by metric id
    std::vector<std::string> notes;          // what went wrong in single runs
};

struct Summary
{
    double median = 0;
    double min = 0;
    double max = 0;
    int count = 0;
};

[[nodiscard]] std::optional<Summary> summarize(const Samples& samples);
// The median of a[i] / b[i] over the runs where both have a sample and b's is not zero:
// pairs taken in the same round see the same machine, however its speed drifts.
[[nodiscard]] std::optional<Summary> pairRatio(const Samples& a, const Samples& b);

struct Target
{
    std::string goal;
    std::string measured;
    std::optional<bool> met;  // nullopt: not measurable in this run
};

struct Results
{
    int runs = 0;
    int idleSeconds = 0;
    std::string machine;  // a line about where it ran
    std::vector<Metric> metrics;
    std::vector<ProgramResult> programs;  // the first is the one compared with the others
    std::vector<Target> targets;

    [[nodiscard]] const ProgramResult* find(const std::string& name) const;
    [[nodiscard]] const Samples* samples(const std::string& program,
                                         const std::string& metric) const;
};

[[nodiscard]] std::string markdown(const Results& results);
void writeJson(const Results& results, const std::filesystem::path& file);
// Start-up to first paint and memory of each program, as bars with their run-to-run range.
void writeChart(const Results& results, const std::filesystem::path& file);

}  // namespace bench
