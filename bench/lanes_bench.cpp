// Start-up on each lane of the test bed: the program and the plain Qt window, on the private X
// desktop (Xvfb + openbox) and on headless sway, measured the same way on both through the
// bed's Desktop: the window manager's or compositor's list of windows, and the screen's pixels.
//
//   lanes-bench [--runs N] [--out FILE]
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "proc_stats.h"
#include "stats.h"
#include "xt/desktop.h"
#include "xt/main_window.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto stepTimeout = 10s;

struct Program
{
    const char* name;
    const char* path;
    const char* caption;
};

const std::vector<Program> programs{
    {"colour-dialog", COLOUR_DIALOG_EXE, xt::main_window::caption},
    {"plain Qt window", PLAIN_QT_EXE, "Plain Qt window"},
};
const std::vector<xt::Lane> lanes{xt::Lane::X11, xt::Lane::Wayland};

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Polls `probe` until it holds; the time since `start` at which the successful poll began.
std::optional<double> timeUntil(Clock::time_point start, const std::function<bool()>& probe)
{
    const auto deadline = Clock::now() + stepTimeout;
    while (Clock::now() < deadline) {
        const double at = msSince(start);
        if (probe()) {
            return at;
        }
        std::this_thread::sleep_for(250us);
    }
    return std::nullopt;
}

// The main window's check, shared with the tests: white everywhere but for the button's exact
// rectangle, which the compositor or frame never shows before the client has painted.
bool drawn(const xt::Image& client)
{
    return !xt::main_window::paintedAroundButton(client, xt::main_window::white);
}

struct Sample
{
    std::optional<double> mapped;
    std::optional<double> drawn;
    std::optional<double> peakMib;  // VmHWM, read as soon as the window is drawn
};

Sample measure(const xt::Desktop& desktop, const Program& program)
{
    Sample s;
    const auto start = Clock::now();
    xt::Process process = desktop.start(program.path);
    std::optional<xt::WindowId> window;
    s.mapped = timeUntil(start, [&] {
        window = desktop.clientByCaption(program.caption);
        return window && desktop.mapped(*window);
    });
    if (s.mapped) {
        s.drawn =
            timeUntil(start, [&] { return drawn(desktop.grab(desktop.clientRect(*window))); });
        if (const auto kib = bench::peakResidentKib(process.pid()); kib && s.drawn) {
            s.peakMib = static_cast<double>(*kib) / 1024.0;
        }
        desktop.requestClose(*window);
    }
    if (!process.waitExit(5s)) {
        process.terminate();
    }
    return s;
}

std::string cell(const std::optional<bench::Summary>& s, const char* unit)
{
    if (!s) {
        return "–";
    }
    std::ostringstream os;
    os << std::fixed << std::setprecision(1) << s->median << unit << " (" << s->min << "–" << s->max
       << ")";
    return os.str();
}

int run(int runs, const std::optional<std::string>& out)
{
    std::map<std::pair<int, int>, bench::Samples> mapped;
    std::map<std::pair<int, int>, bench::Samples> drawnAt;
    std::map<std::pair<int, int>, bench::Samples> peak;
    std::map<int, std::unique_ptr<xt::Desktop>> desktops;
    for (std::size_t l = 0; l < lanes.size(); ++l) {
        desktops[static_cast<int>(l)] = xt::makeDesktop(lanes[l]);
    }
    // One warm-up round, not counted; then the programs take turns on each lane.
    for (int round = 0; round <= runs; ++round) {
        for (std::size_t l = 0; l < lanes.size(); ++l) {
            for (std::size_t p = 0; p < programs.size(); ++p) {
                const Sample s = measure(*desktops[static_cast<int>(l)], programs[p]);
                if (round > 0) {
                    const std::pair key{static_cast<int>(l), static_cast<int>(p)};
                    mapped[key].push_back(s.mapped);
                    drawnAt[key].push_back(s.drawn);
                    peak[key].push_back(s.peakMib);
                }
            }
        }
    }

    std::ostringstream table;
    table
        << "Median over " << runs
        << " rounds (fastest–slowest), ms from the fork; on Wayland a screen grab (grim) takes "
           "about 20 ms, which bounds how finely \"drawn\" is seen there.\n\n"
        << "| lane | program | to window mapped | to window drawn | drawn, ÷ plain Qt [95 % CI] | "
           "peak memory, VmHWM (MiB) | VmHWM, ÷ plain Qt [95 % CI] |\n"
        << "|---|---|--:|--:|--:|--:|--:|\n";
    for (std::size_t l = 0; l < lanes.size(); ++l) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const std::pair key{static_cast<int>(l), static_cast<int>(p)};
            // Each round's ratio to the plain Qt window's on the same lane.
            const auto ratioCell = [&](std::map<std::pair<int, int>, bench::Samples>& of) {
                const auto ratio = bench::pairRatio(of[key], of[{key.first, 1}]);
                std::ostringstream r;
                if (ratio && p != 1) {
                    r << std::fixed << std::setprecision(2) << ratio->rounds.median << " ["
                      << ratio->ci95.low << "–" << ratio->ci95.high << "]";
                }
                return r.str();
            };
            table << "| " << xt::nameOf(lanes[l]) << " | " << programs[p].name << " | "
                  << cell(bench::summarize(mapped[key]), "") << " | "
                  << cell(bench::summarize(drawnAt[key]), "") << " | " << ratioCell(drawnAt)
                  << " | " << cell(bench::summarize(peak[key]), "") << " | " << ratioCell(peak)
                  << " |\n";
        }
    }
    std::cout << table.str();
    if (out) {
        std::ofstream(*out) << table.str();
    }
    for (auto& [key, samples] : drawnAt) {
        for (const auto& s : samples) {
            if (!s) {
                std::cerr << "lanes-bench: " << programs[static_cast<std::size_t>(key.second)].name
                          << " was not drawn on "
                          << xt::nameOf(lanes[static_cast<std::size_t>(key.first)])
                          << " in a round\n";
                return 1;
            }
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 10;
    std::optional<std::string> out;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--runs" && i + 1 < args.size()) {
            const std::string& n = args[++i];
            const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), runs);
            if (ec != std::errc() || end != n.data() + n.size() || runs < 1) {
                std::fprintf(stderr, "%s: --runs takes a whole number from 1\n", argv[0]);
                return 2;
            }
        } else if (args[i] == "--out" && i + 1 < args.size()) {
            out = args[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--runs N] [--out FILE]\n", argv[0]);
            return args[i] == "--help" || args[i] == "-h" ? 0 : 2;
        }
    }
    // A desktop that cannot be started ends the benchmark with a message rather than an abort.
    try {
        return run(runs, out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lanes-bench: %s\n", e.what());
        return 1;
    }
}
