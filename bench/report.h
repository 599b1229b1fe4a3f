// The desktop benchmark's results: per-run samples, their summaries, and the ways they are
// written out (a Markdown table, JSON, an SVG chart).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "stats.h"

namespace bench {

struct Metric
{
    std::string id;  // the key in the JSON file
    std::string label;
    std::string unit;
    int decimals = 1;
};

struct ProgramResult
{
    std::string name;
    std::string skipped;                     // why the program was not measured; empty if it was
    std::map<std::string, Samples> samples;  // by metric id
    std::vector<std::string> notes;          // what went wrong in single runs
};

struct Target
{
    std::string goal;
    std::string measured;
    std::optional<bool>
        met;  // nullopt: not measurable in this run; true: the whole interval meets it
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
