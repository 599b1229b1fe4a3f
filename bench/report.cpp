/*
 * Turns the collected results into a Markdown report, a JSON file and an SVG chart. All three
 * reduce a metric's samples with summarize; the first two also compare programs through pairRatio.
 * The order of the programs matters: the one in front is the numerator of the ratios and has its
 * own colour in the chart. A skipped program gets no column and no bar, but its reason is kept in
 * the Markdown notes and in the JSON.
 */
#include "report.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace bench {

namespace {

std::string fixed(double value, int decimals)
{
    std::ostringstream os;
    os << std::fixed << std::setprecision(decimals) << value;
    return os.str();
}

// The range is left out when it would say nothing, with one run or equal extremes. Otherwise a
// median of 12.34 between 11 and 14.06 at one decimal becomes "12.3 (11.0–14.1)".
std::string cell(const std::optional<Summary>& s, int decimals)
{
    if (!s) {
        return "–";
    }
    if (s->count == 1 || s->min == s->max) {
        return fixed(s->median, decimals);
    }
    return fixed(s->median, decimals) + " (" + fixed(s->min, decimals) + "–" +
           fixed(s->max, decimals) + ")";
}

// The brackets hold the 95 % interval here, not the extremes as in cell().
std::string ratioCell(const Ratio& r)
{
    return fixed(r.rounds.median, 2) + " (" + fixed(r.ci95.low, 2) + "–" + fixed(r.ci95.high, 2) +
           ")";
}

// Keeps the programs' order, which decides who is compared with whom. The pointers lead into
// `results` and last only as long as its program list is unchanged.
std::vector<const ProgramResult*> measured(const Results& results)
{
    std::vector<const ProgramResult*> list;
    for (const ProgramResult& p : results.programs) {
        if (p.skipped.empty()) {
            list.push_back(&p);
        }
    }
    return list;
}

// A run without a value becomes null instead of being dropped, so the later runs keep their
// positions in the array.
QJsonValue jsonNumber(const std::optional<double>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonObject jsonSummary(const Summary& s)
{
    return {{"median", s.median}, {"min", s.min}, {"max", s.max}, {"n", s.count}};
}

// Works in one pass over the input, so the ampersand of an inserted entity is not escaped again.
std::string escapeXml(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A round scale end and tick step for values up to `max`.
std::pair<double, double> niceScale(double max)
{
    // The logarithm below needs a positive value, and panel() divides by the scale end, so an
    // empty or all-zero panel gets a scale from 0 to 1.
    if (max <= 0) {
        return {1, 0.25};
    }
    // The largest power of ten not above `max`: 100 for 430.
    const double magnitude = std::pow(10.0, std::floor(std::log10(max)));
    // The steps ascend, so the first to need at most six ticks is the finest that fits. For 430, a
    // tick of 50 would need 8.6, while 100 needs 4.3: the scale ends at 500 with a tick of 100.
    for (const double step : {0.1, 0.2, 0.25, 0.5, 1.0, 2.0, 2.5, 5.0, 10.0}) {
        const double tick = step * magnitude;
        if (max / tick <= 6) {
            return {std::ceil(max / tick) * tick, tick};
        }
    }
    return {max, max};
}

// One bar of a row. Without a value it still takes up its height and says "not measured"; the
// label, if there is one, follows the number.
struct Bar
{
    std::string label;
    std::optional<Summary> value;
    std::string colour;
};

// A program's bars, stacked under one name.
struct Row
{
    std::string program;
    std::vector<Bar> bars;
};

// One panel of horizontal bars with min–max whiskers; returns its height.
int panel(std::ostream& svg, int top, const std::string& title, const std::string& unit,
          const std::vector<Row>& rows, int decimals)
{
    // Zero lies at `left`, with the names right-aligned before it. The longest scale ends at 180 +
    // 560 = 740, which leaves 80 of the picture's 820 units for the numbers behind the whiskers.
    constexpr int left = 180;
    constexpr int width = 560;
    constexpr int barHeight = 14;
    constexpr int rowGap = 10;
    // The scale follows the largest maximum, not the largest median, so that the whiskers fit too.
    double max = 0;
    for (const Row& row : rows) {
        for (const Bar& bar : row.bars) {
            if (bar.value) {
                max = std::max(max, bar.value->max);
            }
        }
    }
    const auto [end, tick] = niceScale(max);
    // With a scale end of 500, the value 250 lands at 180 + 280 = 460.
    const auto x = [&, end = end](double v) { return left + v / end * width; };

    svg << "<text x='20' y='" << top + 16 << "' class='title'>" << escapeXml(title) << "</text>\n";
    int y = top + 32;
    const int plotTop = y;
    for (const Row& row : rows) {
        const int rowHeight = static_cast<int>(row.bars.size()) * barHeight;
        // SVG places text by its baseline; the extra 4 brings the name to about the middle of its
        // bars.
        svg << "<text x='" << left - 8 << "' y='" << y + rowHeight / 2 + 4 << "' text-anchor='end'>"
            << escapeXml(row.program) << "</text>\n";
        for (const Bar& bar : row.bars) {
            if (bar.value) {
                const double median = bar.value->median;
                svg << "<rect x='" << left << "' y='" << y + 1 << "' width='"
                    << fixed(x(median) - left, 1) << "' height='" << barHeight - 2 << "' fill='"
                    << bar.colour << "'/>\n";
                // Drawn after the bar, because later SVG elements cover earlier ones and the
                // whisker's lower part lies on the bar.
                svg << "<line x1='" << fixed(x(bar.value->min), 1) << "' x2='"
                    << fixed(x(bar.value->max), 1) << "' y1='" << y + barHeight / 2 << "' y2='"
                    << y + barHeight / 2 << "' class='range'/>\n";
                // The number starts behind the whisker's end, not the bar's, so the line does not
                // cross it.
                svg << "<text x='" << fixed(x(bar.value->max) + 6, 1) << "' y='"
                    << y + barHeight - 3 << "' class='value'>" << fixed(median, decimals);
                if (!bar.label.empty()) {
                    svg << ' ' << escapeXml(bar.label);
                }
                svg << "</text>\n";
            } else {
                svg << "<text x='" << left + 4 << "' y='" << y + barHeight - 3
                    << "' class='value'>not measured</text>\n";
            }
            y += barHeight;
        }
        y += rowGap;
    }
    // `y` already includes the gap after the last row; the grid ends halfway into it.
    const int plotBottom = y - rowGap / 2;
    // The half tick guards against a quotient that rounding leaves just below a whole number. For
    // 500 and 100 it gives 5.5, cut to 5, and the loop draws six lines from 0 to 500.
    const int ticks = static_cast<int>((end + tick / 2) / tick);
    for (int i = 0; i <= ticks; ++i) {
        const double t = i * tick;
        svg << "<line x1='" << fixed(x(t), 1) << "' x2='" << fixed(x(t), 1) << "' y1='"
            << plotTop - 4 << "' y2='" << plotBottom << "' class='grid'/>\n";
        // Ticks below 1 need decimals: 0.25 would otherwise read as 0.
        svg << "<text x='" << fixed(x(t), 1) << "' y='" << plotBottom + 14
            << "' text-anchor='middle' class='tick'>" << fixed(t, tick < 1 ? 2 : 0) << "</text>\n";
    }
    svg << "<text x='" << left + width << "' y='" << plotBottom + 28
        << "' text-anchor='end' class='tick'>" << escapeXml(unit) << "</text>\n";
    // The 36 units below the plot hold the tick numbers and the unit; the caller adds the height
    // to its own position to place what follows.
    return plotBottom + 36 - top;
}

}  // namespace

// Returns the first program of that name, or null. The pointer leads into `programs` and does not
// outlive a change to that list.
const ProgramResult* Results::find(const std::string& name) const
{
    const auto it = std::find_if(programs.begin(), programs.end(),
                                 [&](const ProgramResult& p) { return p.name == name; });
    return it != programs.end() ? &*it : nullptr;
}

// Null stands for an unknown program as well as for a metric it has no samples of; callers treat
// both as nothing to compare.
const Samples* Results::samples(const std::string& program, const std::string& metric) const
{
    const ProgramResult* p = find(program);
    if (p == nullptr) {
        return nullptr;
    }
    const auto it = p->samples.find(metric);
    return it != p->samples.end() ? &it->second : nullptr;
}

std::string markdown(const Results& results)
{
    std::ostringstream md;
    const std::vector<const ProgramResult*> programs = measured(results);
    md << "Median (min–max) over " << results.runs
       << " runs after one warm-up run; the programs take turns in each round, in an order that"
          " rotates from round to round.\n\n";
    md << "| measure |";
    for (const ProgramResult* p : programs) {
        md << " " << p->name << " |";
    }
    md << "\n|---|";
    for (std::size_t i = 0; i < programs.size(); ++i) {
        md << "--:|";
    }
    md << "\n";
    for (const Metric& m : results.metrics) {
        md << "| " << m.label << " (" << m.unit << ") |";
        for (const ProgramResult* p : programs) {
            const auto it = p->samples.find(m.id);
            // The dash covers both a metric without an entry and, through cell(), samples that
            // yield no summary.
            md << " " << (it != p->samples.end() ? cell(summarize(it->second), m.decimals) : "–")
               << " |";
        }
        md << "\n";
    }

    // Ratios need a second program. Columns start at index 1, since the first is what the others
    // are compared with.
    if (!programs.empty() && programs.size() > 1) {
        const ProgramResult& first = *programs.front();
        md << "\nRatios " << first.name
           << " ÷ the other program: the median of the ratios of runs taken in the same round,"
              " and in brackets its 95 % interval (a paired bootstrap over the rounds); below 1: "
           << first.name << " is faster or smaller.\n\n| measure |";
        for (std::size_t i = 1; i < programs.size(); ++i) {
            md << " ÷ " << programs[i]->name << " |";
        }
        md << "\n|---|";
        for (std::size_t i = 1; i < programs.size(); ++i) {
            md << "--:|";
        }
        md << "\n";
        for (const Metric& m : results.metrics) {
            const Samples* mine = results.samples(first.name, m.id);
            bool any = false;
            // The row is built apart and added only if at least one ratio exists, so a measure
            // without any leaves no line of dashes.
            std::ostringstream row;
            row << "| " << m.label << " |";
            for (std::size_t i = 1; i < programs.size(); ++i) {
                const Samples* theirs = results.samples(programs[i]->name, m.id);
                const auto r = mine && theirs ? pairRatio(*mine, *theirs) : std::nullopt;
                any = any || r.has_value();
                row << " " << (r ? ratioCell(*r) : "–") << " |";
            }
            if (any) {
                md << row.str() << "\n";
            }
        }
    }

    if (!results.targets.empty()) {
        md << "\n| target | measured | met |\n|---|---|:-:|\n";
        for (const Target& t : results.targets) {
            // `met` has three states: the outer test asks whether there is a verdict at all, the
            // inner one what it is.
            md << "| " << t.goal << " | " << t.measured << " | "
               << (t.met ? (*t.met ? "yes" : "**no**") : "–") << " |\n";
        }
    }

    // Collected apart, so that the separating blank line appears only when there are notes.
    std::ostringstream notes;
    for (const ProgramResult& p : results.programs) {
        if (!p.skipped.empty()) {
            notes << "- " << p.name << ": skipped, " << p.skipped << "\n";
        }
        // Equal notes are merged, so one that came up in three runs is printed once with "(3
        // runs)". The map puts them in alphabetical order, not in that of the runs.
        std::map<std::string, int> counted;
        for (const std::string& n : p.notes) {
            ++counted[n];
        }
        for (const auto& [note, count] : counted) {
            notes << "- " << p.name << ": " << note
                  << (count > 1 ? " (" + std::to_string(count) + " runs)" : "") << "\n";
        }
    }
    if (!notes.str().empty()) {
        md << "\n" << notes.str();
    }
    if (!results.machine.empty()) {
        md << "\n" << results.machine << "\n";
    }
    return md.str();
}

// Keeps each run's value beside the summaries. The document is built completely before the file is
// opened and truncated; a file that cannot be opened throws.
void writeJson(const Results& results, const std::filesystem::path& file)
{
    QJsonArray programs;
    for (const ProgramResult& p : results.programs) {
        QJsonObject program{{"name", QString::fromStdString(p.name)}};
        if (!p.skipped.empty()) {
            program["skipped"] = QString::fromStdString(p.skipped);
            programs.append(program);
            continue;
        }
        QJsonObject metrics;
        for (const Metric& m : results.metrics) {
            const auto it = p.samples.find(m.id);
            if (it == p.samples.end()) {
                continue;
            }
            QJsonObject metric{{"unit", QString::fromStdString(m.unit)}};
            if (const auto s = summarize(it->second)) {
                // The assignment replaces the whole object, so the unit has to be set again.
                // Samples without a summary keep just the unit and their runs.
                metric = jsonSummary(*s);
                metric["unit"] = QString::fromStdString(m.unit);
            }
            QJsonArray runs;
            for (const auto& sample : it->second) {
                runs.append(jsonNumber(sample));
            }
            metric["runs"] = runs;
            metrics[QString::fromStdString(m.id)] = metric;
        }
        program["metrics"] = metrics;
        // The first program is recognised by its address, which works because the loop takes
        // references; a copy would never match.
        if (&p != &results.programs.front()) {
            QJsonObject ratios;
            for (const Metric& m : results.metrics) {
                const Samples* mine = results.samples(results.programs.front().name, m.id);
                const Samples* theirs = results.samples(p.name, m.id);
                if (mine && theirs) {
                    if (const auto r = pairRatio(*mine, *theirs)) {
                        QJsonObject ratio = jsonSummary(r->rounds);
                        ratio["ci95"] = QJsonArray{r->ci95.low, r->ci95.high};
                        ratios[QString::fromStdString(m.id)] = ratio;
                    }
                }
            }
            program["ratio_of_first_to_this"] = ratios;
        }
        QJsonArray notes;
        for (const std::string& n : p.notes) {
            notes.append(QString::fromStdString(n));
        }
        if (!notes.isEmpty()) {
            program["notes"] = notes;
        }
        programs.append(program);
    }
    QJsonArray targets;
    for (const Target& t : results.targets) {
        // A target without a verdict is written as null, which keeps it apart from a missed one.
        targets.append(
            QJsonObject{{"goal", QString::fromStdString(t.goal)},
                        {"measured", QString::fromStdString(t.measured)},
                        {"met", t.met ? QJsonValue(*t.met) : QJsonValue(QJsonValue::Null)}});
    }
    const QJsonObject root{{"runs", results.runs},
                           {"idle_seconds", results.idleSeconds},
                           {"machine", QString::fromStdString(results.machine)},
                           {"programs", programs},
                           {"targets", targets}};
    QFile out(QString::fromStdString(file.string()));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw std::runtime_error("cannot write " + file.string());
    }
    out.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

// The panels are drawn into a buffer first, because the SVG's opening tag needs the total height,
// known only once both have returned theirs.
void writeChart(const Results& results, const std::filesystem::path& file)
{
    const std::vector<const ProgramResult*> programs = measured(results);
    // An empty result is passed on to panel(), which shows it as "not measured".
    const auto summaryFor = [&](const ProgramResult& p, const char* metric) {
        const auto it = p.samples.find(metric);
        return it != p.samples.end() ? summarize(it->second) : std::nullopt;
    };
    const auto colour = [&](const ProgramResult& p, bool light) -> std::string {
        // Compares addresses, as `programs` points at the same elements. front() needs a non-empty
        // list, which holds because this is called only from the loop over it.
        if (&p == programs.front()) {
            return light ? "#9ecae1" : "#1f6fb4";
        }
        return light ? "#d9d9d9" : "#7f7f7f";
    };
    std::vector<Row> startup;
    std::vector<Row> memory;
    for (const ProgramResult* p : programs) {
        startup.push_back({p->name, {{"", summaryFor(*p, "startup_drawn"), colour(*p, false)}}});
        memory.push_back({p->name,
                          {{"Pss", summaryFor(*p, "pss"), colour(*p, false)},
                           {"peak RSS", summaryFor(*p, "peak_rss"), colour(*p, true)}}});
    }

    std::ostringstream body;
    // Leaves room for the heading; each panel then moves `y` down by its own height.
    int y = 40;
    y += panel(body, y, "Start-up to the window drawn (median; line: fastest to slowest run)",
               "milliseconds", startup, 0);
    y += panel(body, y, "Memory once the window is drawn: Pss (dark), peak RSS (light)", "MiB",
               memory, 1);

    std::ofstream svg(file);
    if (!svg) {
        throw std::runtime_error("cannot write " + file.string());
    }
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='820' height='" << y + 10
        << "' viewBox='0 0 820 " << y + 10 << "' font-family='DejaVu Sans, sans-serif' "
        << "font-size='12'>\n"
        << "<style>.title{font-weight:bold;font-size:13px}.value{fill:#333}"
           ".tick{fill:#666;font-size:10px}.grid{stroke:#e6e6e6}"
           ".range{stroke:#222;stroke-width:1.5}</style>\n"
        << "<rect width='100%' height='100%' fill='white'/>\n"
        << "<text x='20' y='24' font-size='15' font-weight='bold'>"
        << escapeXml(programs.empty() ? "No program measured"
                                      : programs.front()->name + " beside its floors and peers, " +
                                            std::to_string(results.runs) + " runs")
        << "</text>\n"
        << body.str() << "</svg>\n";
}

}  // namespace bench
