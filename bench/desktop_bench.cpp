// Whole programs measured from outside, the way a user meets them: on a private X desktop
// (Xvfb, openbox, a session bus), watching the window manager's lists and the screen's pixels.
//
// The program under test takes turns with its floors (the same window in plain Qt, a bare Xlib
// window) and with the colour choosers a user might reach for instead, round after round, so
// that each round's figures see the same machine however its speed drifts; the ratios are
// taken round by round.
//
//   desktop-bench [--runs N] [--idle-seconds S] [--out-dir DIR] [--no-peers] [--program PATH]
#include <poll.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "paint_watch.h"
#include "proc_stats.h"
#include "report.h"
#include "xt/display.h"
#include "xt/main_window.h"
#include "xt/process.h"
#include "xt/session.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

using xt::main_window::button;
using xt::main_window::createdFrame;
using xt::main_window::dialogCaption;
using xt::main_window::white;
constexpr xt::Rgb black = 0x000000;
// The resolution of the times taken here: the screen and the window lists are read this often,
// and the window's damage reports and one pixel four times as often.
constexpr std::chrono::microseconds pollInterval = 1ms;
constexpr std::chrono::microseconds fastPollInterval = 250us;
// A step that takes longer has failed; the run goes on without its figures.
constexpr xt::Duration stepTimeout{10000};
constexpr xt::Duration dialogTimeout{5000};
// Between the window being drawn and the idle measurement: the start-up's last replies and
// the window manager's focus events are not idleness.
constexpr auto settleTime = 500ms;

class StepFailed : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Polls `probe` until it holds; the time since `start` at which the successful poll began.
// Each poll is told its own start time.
double timeUntil(Clock::time_point start, const std::function<bool(double)>& probe,
                 const std::string& what, xt::Duration timeout = stepTimeout,
                 std::chrono::microseconds interval = pollInterval)
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        const double at = msSince(start);
        if (probe(at)) {
            return at;
        }
        if (Clock::now() >= deadline) {
            throw StepFailed(what + " not within " + std::to_string(timeout.count()) + " ms");
        }
        std::this_thread::sleep_for(interval);
    }
}

// "Drawn" for a window whose look is not known beforehand: it shows something other than what
// the screen showed before, not all one colour (an unpainted window shows its background), and
// the same in two polls in a row. The time is the first of the two.
class SettledLook
{
public:
    explicit SettledLook(const xt::Display& display)
        : m_display(display), m_before(display.grab(display.screenRect()))
    {}

    // Looks at the part of `area` (in root coordinates) that is on the screen.
    bool settled(const xt::Rect& area, double at)
    {
        Look now{area.intersected(m_before.bounds()), {}};
        const bool visible = !now.area.empty();
        if (visible) {
            now.image = m_display.grab(now.area);
        }
        const bool drawn =
            visible && !now.image.uniform() && now.image != m_before.cropped(now.area);
        const bool same = drawn && m_last && *m_last == now;
        if (!same) {
            m_last = drawn ? std::optional<Look>(std::move(now)) : std::nullopt;
            m_since = at;
        }
        return same;
    }
    [[nodiscard]] double since() const { return m_since; }

private:
    struct Look
    {
        xt::Rect area;
        xt::Image image;
        friend bool operator==(const Look&, const Look&) = default;
    };

    const xt::Display& m_display;
    xt::Image m_before;  // the whole screen, whose top-left is the root's
    std::optional<Look> m_last;
    double m_since = 0;
};

// A descriptor that becomes readable when the process ends, without reaping it: the time of
// the exit itself rather than of the next look at it.
class ExitWatch
{
public:
    // glibc 2.36's <sys/pidfd.h> declares pidfd_open without C linkage, so the call goes direct.
    explicit ExitWatch(pid_t pid) : m_fd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)))
    {
        if (m_fd < 0) {
            throw StepFailed("cannot watch the process for its exit");
        }
    }
    ~ExitWatch() { ::close(m_fd); }
    ExitWatch(const ExitWatch&) = delete;
    ExitWatch& operator=(const ExitWatch&) = delete;

    [[nodiscard]] bool waitEnded(xt::Duration timeout) const
    {
        pollfd fd{m_fd, POLLIN, 0};
        return ::poll(&fd, 1, static_cast<int>(timeout.count())) == 1;
    }

private:
    int m_fd;
};

enum class Role
{
    Main,   // the program under test: everything is measured
    Floor,  // the same window with less below it: all but the dialog
    Peer    // another program for the same task: start-up and memory
};

struct Program
{
    std::string name;
    std::string executable;
    std::vector<std::string> args;
    std::string caption;  // empty: the window is found by its _NET_WM_PID
    Role role;
    bool hasButton = false;
    bool takesClientSize = false;  // the main window's client size goes on its command line
};

struct Options
{
    int runs = 20;
    int idleSeconds = 5;
    std::optional<fs::path> outDir;
    bool peers = true;
    std::string program = COLOUR_DIALOG_EXE;
};

std::optional<std::string> inPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const fs::path candidate = fs::path(dir) / name;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate.string();
        }
    }
    return std::nullopt;
}

std::vector<bench::Metric> metrics(int idleSeconds)
{
    const std::string idle = " in " + std::to_string(idleSeconds) + " s idle";
    return {
        {"startup_mapped", "start-up to window mapped", "ms", 1},
        {"startup_drawn", "start-up to window drawn", "ms", 1},
        {"peak_rss", "peak memory, VmHWM", "MiB", 1},
        {"pss", "proportional set size, Pss", "MiB", 1},
        {"idle_cpu", "CPU time" + idle, "ms", 0},
        {"idle_wakeups", "wake-ups (context switches)" + idle, "count", 0},
        {"resize", "resize to the screen's size, corner painted", "ms", 1},
        {"dialog_first", "click to dialog drawn, first opening", "ms", 1},
        {"accept", "Enter in the dialog to the window repainted", "ms", 1},
        {"dialog_later", "click to dialog drawn, second opening", "ms", 1},
        {"peak_rss_dialog", "peak memory after the dialog, VmHWM", "MiB", 1},
        {"exit", "close request to exit with code 0", "ms", 1},
    };
}

std::vector<std::string> metricsOf(Role role)
{
    std::vector<std::string> ids{"startup_mapped", "startup_drawn", "peak_rss", "pss"};
    if (role != Role::Peer) {
        ids.insert(ids.end(), {"idle_cpu", "idle_wakeups", "resize", "exit"});
    }
    if (role == Role::Main) {
        ids.insert(ids.end(), {"dialog_first", "accept", "dialog_later", "peak_rss_dialog"});
    }
    return ids;
}

using Run = std::map<std::string, double>;

class DesktopBench
{
public:
    explicit DesktopBench(Options options) : m_options(std::move(options)) {}

    // Runs every round; false if one of the project's own programs failed a step.
    bool run(bench::Results& results);

private:
    void measure(const Program& program, Run& run, std::vector<std::string>& notes);
    [[nodiscard]] std::optional<xt::WindowId> findWindow(const Program& program, pid_t pid) const;
    [[nodiscard]] bool showsPlainClient(xt::WindowId window, bool hasButton, xt::Rgb colour) const;
    void measureIdle(pid_t pid, Run& run) const;
    void measureResize(bool hasButton, xt::WindowId window, Run& run) const;
    void measureDialog(xt::Process& process, xt::WindowId window, Run& run,
                       std::vector<std::string>& notes) const;
    [[nodiscard]] double openDialog(xt::WindowId window) const;
    void waitForEmptyDesktop() const;

    Options m_options;
    xt::Session m_session;
    xt::Display m_display{m_session.displayName()};
    std::optional<xt::Rect> m_mainClient;  // the main window's client area as created
};

std::optional<xt::WindowId> DesktopBench::findWindow(const Program& program, pid_t pid) const
{
    if (!program.caption.empty()) {
        return m_display.clientByCaption(program.caption);
    }
    for (const xt::WindowId w : m_display.clients()) {
        if (m_display.pid(w) == pid) {
            return w;
        }
    }
    return std::nullopt;
}

// The whole client area in `colour` but for the button, where the program has one, and the
// button's pixels filling exactly its rectangle.
bool DesktopBench::showsPlainClient(xt::WindowId window, bool hasButton, xt::Rgb colour) const
{
    const xt::Rect client = m_display.clientRect(window);
    if (client.empty() || !m_display.screenRect().contains(client)) {
        return false;
    }
    const xt::Image image = m_display.grab(client);
    return hasButton ? !xt::main_window::paintedAroundButton(image, colour)
                     : !image.firstMismatch(colour);
}

void DesktopBench::waitForEmptyDesktop() const
{
    if (!m_display.waitUntil([&] { return m_display.clients().empty(); }, stepTimeout)) {
        throw xt::Error("a window of an ended program stays on the desktop");
    }
    // The pointer goes where no window maps, so that none starts under it.
    m_display.moveMouse(m_display.screenRect().right() - 1, m_display.screenRect().bottom() - 1);
}

void DesktopBench::measureIdle(pid_t pid, Run& run) const
{
    std::this_thread::sleep_for(settleTime);
    const auto cpuBefore = bench::cpuTimeMs(pid);
    const bench::ThreadSwitches before = bench::contextSwitches(pid);
    std::this_thread::sleep_for(std::chrono::seconds(m_options.idleSeconds));
    const auto cpuAfter = bench::cpuTimeMs(pid);
    const bench::ThreadSwitches after = bench::contextSwitches(pid);
    if (!cpuBefore || !cpuAfter || after.empty()) {
        throw StepFailed("the process ended while idle");
    }
    run["idle_cpu"] = *cpuAfter - *cpuBefore;
    run["idle_wakeups"] = static_cast<double>(bench::switchesBetween(before, after));
}

// To the whole screen: the frame's outer rectangle becomes the screen's, the largest repaint a
// user can ask for. Done once the window's own paint has reached the new bottom-right corner and
// left it white. Then back to the size it was created with, unmeasured.
void DesktopBench::measureResize(bool hasButton, xt::WindowId window, Run& run) const
{
    const auto extents = m_display.frameExtents(window);
    if (!extents) {
        throw StepFailed("the window has no frame extents");
    }
    const xt::Rect screen = m_display.screenRect();
    const xt::Rect client =
        xt::Rect::fromEdges(screen.x + extents->left, screen.y + extents->top,
                            screen.right() - extents->right, screen.bottom() - extents->bottom);
    const xt::Rect before = m_display.clientRect(window);
    bench::PaintWatch paints(m_display, window);
    bool painted = false;
    const auto start = Clock::now();
    m_display.moveResize(window, screen.x, screen.y, client.width, client.height);
    run["resize"] = timeUntil(
        start,
        [&](double) {
            painted = paints.paintedAt({client.width - 1, client.height - 1}) || painted;
            return painted &&
                   m_display.grab({client.right() - 1, client.bottom() - 1, 1, 1}).pixel(0, 0) ==
                       white;
        },
        "the resized window's corner painted", stepTimeout, fastPollInterval);

    m_display.moveResize(window, createdFrame.x, createdFrame.y, before.width, before.height);
    if (!m_display.waitUntil([&] {
            return m_display.clientRect(window) == before &&
                   showsPlainClient(window, hasButton, white);
        })) {
        throw StepFailed("the window did not come back to its size");
    }
}

// Clicks the main window's button; the time from the button's release to the dialog drawn.
double DesktopBench::openDialog(xt::WindowId window) const
{
    const xt::Rect client = m_display.clientRect(window);
    SettledLook look(m_display);
    m_display.moveMouse(client.x + button.centre().x, client.y + button.centre().y);
    m_display.buttonDown();
    const auto start = Clock::now();
    m_display.buttonUp();  // a push button acts on release
    std::optional<xt::WindowId> dialog;
    timeUntil(
        start,
        [&](double at) {
            if (!dialog) {
                dialog = m_display.clientByCaption(dialogCaption);
            }
            if (!dialog || !m_display.mapped(*dialog)) {
                return false;
            }
            return look.settled(m_display.clientRect(*dialog), at);
        },
        "the dialog drawn", dialogTimeout);
    return look.since();
}

// The dialog is the program's own business, not the floors': a dialog that does not work is
// noted, and the run goes on to the window's exit.
void DesktopBench::measureDialog(xt::Process& process, xt::WindowId window, Run& run,
                                 std::vector<std::string>& notes) const
{
    const auto focused = [&] {
        const xt::WindowId dialog = m_display.findClient(dialogCaption);
        if (!m_display.waitUntil([&] { return m_display.activeWindow() == dialog; })) {
            throw StepFailed("the dialog did not get the focus");
        }
    };
    try {
        run["dialog_first"] = openDialog(window);
        if (const auto peak = bench::peakResidentKib(process.pid())) {
            run["peak_rss_dialog"] = static_cast<double>(*peak) / 1024.0;
        }
        focused();
        const auto start = Clock::now();
        m_display.pressKey("Return");
        run["accept"] = timeUntil(
            start, [&](double) { return showsPlainClient(window, true, black); },
            "the window repainted");

        run["dialog_later"] = openDialog(window);
        focused();
        m_display.pressKey("Escape");
        if (!m_display.waitUntil([&] {
                return !m_display.clientByCaption(dialogCaption) &&
                       showsPlainClient(window, true, black);
            })) {
            throw StepFailed("the dialog did not close on Escape, leaving the window black");
        }
    } catch (const std::exception& e) {
        notes.push_back(std::string("dialog \"") + dialogCaption + "\": " + e.what());
        // Whatever did come up must not hold the window's close back.
        if (m_display.clientByCaption(dialogCaption)) {
            m_display.pressKey("Escape");
            (void)m_display.waitUntil([&] { return !m_display.clientByCaption(dialogCaption); });
        }
    }
}

void DesktopBench::measure(const Program& program, Run& run, std::vector<std::string>& notes)
{
    waitForEmptyDesktop();
    std::vector<std::string> args = program.args;
    if (program.takesClientSize && m_mainClient) {
        args.push_back(std::to_string(m_mainClient->width) + "x" +
                       std::to_string(m_mainClient->height));
    }
    SettledLook look(m_display);

    const auto start = Clock::now();
    xt::Process process = m_session.start(program.executable, args);
    std::optional<xt::WindowId> window;
    std::optional<double> mapped;
    const double seen = timeUntil(
        start,
        [&](double at) {
            if (!process.running()) {
                throw StepFailed("ended at start-up: " + process.err());
            }
            (void)process.err();  // keeps its pipes from filling up
            if (!window) {
                window = findWindow(program, process.pid());
            }
            if (!window) {
                return false;
            }
            if (!mapped) {
                if (!m_display.mapped(*window)) {
                    return false;
                }
                mapped = at;
            }
            if (program.role == Role::Peer) {
                return look.settled(m_display.clientRect(*window), at);
            }
            return showsPlainClient(*window, program.hasButton, white);
        },
        "the window drawn");
    run["startup_mapped"] = *mapped;
    run["startup_drawn"] = program.role == Role::Peer ? look.since() : seen;
    if (const auto peak = bench::peakResidentKib(process.pid())) {
        run["peak_rss"] = static_cast<double>(*peak) / 1024.0;
    }
    if (const auto pss = bench::proportionalSetKib(process.pid())) {
        run["pss"] = static_cast<double>(*pss) / 1024.0;
    }
    if (program.role == Role::Main && !m_mainClient) {
        m_mainClient = m_display.clientRect(*window);
    }

    if (program.role == Role::Peer) {
        m_display.requestClose(*window);
        if (!process.waitExit(xt::Duration{3000})) {
            process.terminate();
        }
        return;
    }

    if (m_options.idleSeconds > 0) {
        measureIdle(process.pid(), run);
    }
    measureResize(program.hasButton, *window, run);
    if (program.role == Role::Main) {
        measureDialog(process, *window, run, notes);
    }

    const ExitWatch watch(process.pid());
    const auto closing = Clock::now();
    m_display.requestClose(*window);
    if (!watch.waitEnded(stepTimeout)) {
        throw StepFailed("still running " + std::to_string(stepTimeout.count()) +
                         " ms after the close request");
    }
    const double ended = msSince(closing);
    const auto status = process.waitExit(stepTimeout);
    if (!status || !status->exitedWith(0)) {
        std::ostringstream os;
        os << "ended with ";
        if (status) {
            os << *status;
        } else {
            os << "no status";
        }
        throw StepFailed(os.str() + ": " + process.err());
    }
    run["exit"] = ended;
}

bool DesktopBench::run(bench::Results& results)
{
    std::vector<Program> programs{
        {"colour-dialog", m_options.program, {}, xt::main_window::caption, Role::Main, true, false},
        {"plain Qt window", PLAIN_QT_EXE, {}, "Plain Qt window", Role::Floor, true, true},
        {"plain Xlib window", PLAIN_XLIB_EXE, {}, "Plain Xlib window", Role::Floor, false, true},
        // The dialog alone, as a script runs it: measured as the other choosers are.
        {"colour-dialog --choose", m_options.program, {"--choose"}, "", Role::Peer},
    };
    results.runs = m_options.runs;
    results.idleSeconds = m_options.idleSeconds;
    results.metrics = metrics(m_options.idleSeconds);
    const std::vector<std::tuple<std::string, std::string, std::vector<std::string>>> peers{
        {"zenity", "zenity", {"--color-selection"}},
        {"yad", "yad", {"--color"}},
        {"kcolorchooser", "kcolorchooser", {}},
    };
    std::vector<bench::ProgramResult> skipped;
    for (const auto& [name, command, args] : peers) {
        const auto found = inPath(command);
        if (!m_options.peers) {
            skipped.push_back({name, "left out (--no-peers)", {}, {}});
        } else if (!found) {
            skipped.push_back({name, "not installed", {}, {}});
        } else {
            programs.push_back({name, *found, args, "", Role::Peer});
        }
    }

    results.programs.clear();
    for (const Program& p : programs) {
        bench::ProgramResult r{p.name, "", {}, {}};
        for (const std::string& id : metricsOf(p.role)) {
            r.samples[id] = bench::Samples(static_cast<std::size_t>(m_options.runs));
        }
        results.programs.push_back(std::move(r));
    }
    results.programs.insert(results.programs.end(), skipped.begin(), skipped.end());

    bool ownFailed = false;
    for (int round = 0; round <= m_options.runs; ++round) {
        const bool warmUp = round == 0;
        std::cerr << (warmUp
                          ? "warm-up"
                          : "run " + std::to_string(round) + "/" + std::to_string(m_options.runs))
                  << ":";
        // Each round starts one program later (A B C, B C A, C A B, ...), so that no program
        // always runs on the machine as the first of a round leaves it. The warm-up round
        // starts with the program itself: the floors take its size.
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t i = (k + static_cast<std::size_t>(round)) % programs.size();
            const Program& program = programs[i];
            Run run;
            std::vector<std::string> notes;
            try {
                measure(program, run, notes);
            } catch (const std::exception& e) {
                notes.emplace_back(e.what());
                ownFailed = ownFailed || program.role != Role::Peer;
            }
            std::cerr << " " << program.name << " "
                      << (run.contains("startup_drawn")
                              ? std::to_string(static_cast<int>(run["startup_drawn"])) + " ms"
                              : "failed");
            for (const std::string& n : notes) {
                std::cerr << "\n  " << program.name << ": " << n;
            }
            if (warmUp) {
                if (program.role == Role::Main && !m_mainClient) {
                    throw xt::Error(program.name + " did not start: the floors need its size");
                }
                continue;
            }
            bench::ProgramResult& r = results.programs[i];
            for (auto& [id, samples] : r.samples) {
                if (const auto it = run.find(id); it != run.end()) {
                    samples[static_cast<std::size_t>(round - 1)] = it->second;
                }
            }
            r.notes.insert(r.notes.end(), notes.begin(), notes.end());
        }
        std::cerr << "\n";
        waitForEmptyDesktop();
    }
    return !ownFailed;
}

std::string machine()
{
    utsname u{};
    ::uname(&u);
    std::ostringstream os;
    os << "Measured on Linux " << u.release << ", " << std::thread::hardware_concurrency()
       << " CPUs, on Xvfb " << xt::Session::screenWidth << "x" << xt::Session::screenHeight
       << "x24 with openbox; the screen and the window lists are polled every "
       << static_cast<double>(pollInterval.count()) / 1000.0 << " ms ("
       << static_cast<double>(fastPollInterval.count()) / 1000.0 << " ms for a resize).";
    return os.str();
}

std::string summaryText(const bench::Summary& s, const bench::Interval& ci95, int decimals,
                        const char* unit)
{
    std::ostringstream os;
    os.setf(std::ios::fixed);
    os.precision(decimals);
    os << "median " << s.median << unit << ", 95 % interval " << ci95.low << "–" << ci95.high
       << " (rounds " << s.min << "–" << s.max << ")";
    return os.str();
}

std::vector<double> valuesOf(const bench::Samples& samples)
{
    std::vector<double> values;
    for (const auto& s : samples) {
        if (s) {
            values.push_back(*s);
        }
    }
    return values;
}

// The team's aims, set beside the figures; figures to read, not pass marks for a build. A
// median meets its aim only when its whole 95 % interval does: one run's luck is not a verdict.
std::vector<bench::Target> targets(const bench::Results& r)
{
    const std::string me = r.programs.front().name;
    std::vector<bench::Target> list;
    const auto ratio = [&](const std::string& other, const std::string& metric, double limit,
                           const std::string& goal) {
        const bench::Samples* mine = r.samples(me, metric);
        const bench::Samples* theirs = r.samples(other, metric);
        const auto s = mine && theirs ? bench::pairRatio(*mine, *theirs) : std::nullopt;
        if (!s) {
            list.push_back({goal, "not measured", std::nullopt});
            return;
        }
        list.push_back({goal, summaryText(s->rounds, s->ci95, 2, "×"), s->ci95.high <= limit});
    };
    const auto absolute =
        [&](const std::string& metric, const std::string& goal,
            const std::function<bool(const bench::Summary&, const bench::Interval&)>& meets) {
            const bench::Samples* mine = r.samples(me, metric);
            const auto s = mine ? bench::summarize(*mine) : std::nullopt;
            if (!s) {
                list.push_back({goal, "not measured", std::nullopt});
                return;
            }
            const bench::Interval ci95 = bench::bootstrapMedian(valuesOf(*mine));
            list.push_back({goal, summaryText(*s, ci95, 1, ""), meets(*s, ci95)});
        };
    ratio("plain Qt window", "startup_drawn", 0.85,
          "start-up to first paint at most 0.85× the plain Qt window's");
    ratio("zenity", "startup_drawn", 0.5, "start-up to first paint at most half of zenity's");
    ratio("plain Qt window", "peak_rss", 1.05, "peak memory at most 1.05× the plain Qt window's");
    absolute("idle_wakeups",
             "no wake-ups at all in " + std::to_string(r.idleSeconds) + " s idle, in every run",
             [](const bench::Summary& s, const bench::Interval&) { return s.max == 0; });
    absolute("accept", "Enter to repaint within 16.7 ms (median, ms)",
             [](const bench::Summary&, const bench::Interval& ci95) { return ci95.high <= 16.7; });
    absolute("dialog_first", "click to dialog drawn under 50 ms, first opening (median, ms)",
             [](const bench::Summary&, const bench::Interval& ci95) { return ci95.high < 50; });
    absolute("dialog_later", "click to dialog drawn under 50 ms, later openings (median, ms)",
             [](const bench::Summary&, const bench::Interval& ci95) { return ci95.high < 50; });
    return list;
}

int usage(const char* program, int code)
{
    (code == 0 ? std::cout : std::cerr)
        << "usage: " << program
        << " [--runs N] [--idle-seconds S] [--out-dir DIR] [--no-peers] [--program PATH]\n"
           "  --runs N          rounds counted, after one warm-up round (default 20)\n"
           "  --idle-seconds S  how long each window is watched doing nothing (default 5)\n"
           "  --out-dir DIR     also write results.md, results.json and chart.svg there\n"
           "  --no-peers        leave out zenity, yad and kcolorchooser\n"
           "  --program PATH    the colour-dialog to measure (default: the one built here)\n";
    return code;
}

}  // namespace

int run(int argc, char** argv)
{
    Options options;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto number = [&](int minimum) {
            if (i + 1 >= args.size()) {
                throw std::invalid_argument(args[i] + " needs a value");
            }
            const int value = std::stoi(args[++i]);
            if (value < minimum) {
                throw std::invalid_argument(args[i - 1] + " must be at least " +
                                            std::to_string(minimum));
            }
            return value;
        };
        try {
            if (args[i] == "--runs") {
                options.runs = number(1);
            } else if (args[i] == "--idle-seconds") {
                options.idleSeconds = number(0);
            } else if (args[i] == "--out-dir" && i + 1 < args.size()) {
                options.outDir = args[++i];
            } else if (args[i] == "--program" && i + 1 < args.size()) {
                options.program = args[++i];
            } else if (args[i] == "--no-peers") {
                options.peers = false;
            } else if (args[i] == "--help" || args[i] == "-h") {
                return usage(argv[0], 0);
            } else {
                return usage(argv[0], 2);
            }
        } catch (const std::exception& e) {
            std::cerr << argv[0] << ": " << e.what() << "\n";
            return usage(argv[0], 2);
        }
    }

    try {
        bench::Results results;
        results.machine = machine();
        bool ok = false;
        {
            DesktopBench bench(options);
            ok = bench.run(results);
        }
        results.targets = targets(results);
        const std::string table = bench::markdown(results);
        std::cout << table;
        if (options.outDir) {
            fs::create_directories(*options.outDir);
            std::ofstream(*options.outDir / "results.md") << table;
            bench::writeJson(results, *options.outDir / "results.json");
            bench::writeChart(results, *options.outDir / "chart.svg");
        }
        if (!ok) {
            std::cerr << argv[0] << ": a program of the project failed a step (see the notes)\n";
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << argv[0] << ": " << e.what() << "\n";
        return 1;
    }
}

int main(int argc, char** argv)
{
    // A desktop that cannot be started, or a program that cannot be run, ends the benchmark
    // with a message rather than an abort.
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "desktop-bench: %s\n", e.what());
        return 1;
    }
}
