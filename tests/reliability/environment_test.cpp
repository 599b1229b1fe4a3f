// The real program started in surroundings that go against it: no session bus, too few
// descriptors or too little address space, a senseless scale, a palette screen, output that
// cannot be written, a window destroyed by another client. Each ends within a bound, with a
// window or one true line, its exit code, and nothing started or written.
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support.h"

namespace rel {
namespace {

using namespace std::chrono_literals;

// What the test does once the program runs; the program then has to end on its own.
enum class Action
{
    None,            // ends at start
    Close,           // the window manager's close request
    DialogAndClose,  // the dialog opened and cancelled, then the close request
    Destroy,         // another client destroys the main window
    DialogAndDestroy,
    DestroyDialog  // another client destroys the dialog; then the window is used and closed
};

struct EnvironmentCase
{
    const char* name;
    std::vector<std::string> wrapper;  // run in front of the program, which follows as "$0"
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> set;  // "" as value: unset
    int depth = 24;
    Action action = Action::None;
    int exitCode = 0;
    const char* error = nullptr;  // the one line on stderr, as a shell pattern, or none at all
    bool startsAutolaunch = false;
    bool onTheBus = false;  // the session bus knows the program while it runs
    friend void PrintTo(const EnvironmentCase& c, std::ostream* os) { *os << c.name; }
};

// A display number without a server: no lock file and no socket.
std::string deadDisplay()
{
    for (int n = 260;; ++n) {
        const std::string number = std::to_string(n);
        if (!std::filesystem::exists("/tmp/.X" + number + "-lock") &&
            !std::filesystem::exists("/tmp/.X11-unix/X" + number)) {
            return ":" + number;
        }
    }
}

// libdbus runs dbus-launch from PATH when it has no bus to go to (and from its own directory
// first, where dbus-x11 puts the real one: the user files then show what that one wrote).
void writeAutolaunchStandIn(const std::filesystem::path& dir, const std::filesystem::path& record)
{
    const auto script = dir / "dbus-launch";
    std::ofstream(script) << "#!/bin/sh\necho \"$@\" >> '" << record.string() << "'\nexit 1\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
}

// The processes connected to the session's bus, as the bus itself knows them.
std::set<pid_t> busPeers(const xt::Session& session)
{
    xt::Process list = session.start(
        "sh", {"-c", R"sh(ask() { dbus-send --session --print-reply --dest=org.freedesktop.DBus \
                    /org/freedesktop/DBus org.freedesktop.DBus."$@"; }
                  for name in $(ask ListNames | sed -n 's/.*string "\(:[^"]*\)".*/\1/p'); do
                      ask GetConnectionUnixProcessID string:"$name" | sed -n 's/.*uint32 //p'
                  done)sh"});
    std::set<pid_t> pids;
    if (list.waitExit(xt::defaultTimeout)) {
        for (const std::string& line : xt::lines(list.out())) {
            pids.insert(static_cast<pid_t>(std::stol(line)));
        }
    }
    return pids;
}

class HostileEnvironment : public testing::TestWithParam<EnvironmentCase>
{};

TEST_P(HostileEnvironment, EndsWithAWindowOrOneTrueLine)
{
    const EnvironmentCase& c = GetParam();
#if defined(__SANITIZE_ADDRESS__)
    if (c.wrapper.size() > 1 && c.wrapper[1].starts_with("--as=")) {
        GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
    }
#endif
    const xt::Session session(c.depth);
    const ScratchDir scratch;
    const auto record = scratch.path() / "autolaunched";
    writeAutolaunchStandIn(scratch.path(), record);
    xt::Environment env = session.environment();
    env["PATH"] = scratch.path().string() + ":" + env["PATH"];
    // The directory of the session's bus socket, for "{busdir}".
    const std::string bus = session.environment().at("DBUS_SESSION_BUS_ADDRESS");
    const auto path = bus.find("path=") + 5;
    const std::string busDir =
        std::filesystem::path(bus.substr(path, bus.find(',', path) - path)).parent_path();
    for (const auto& [name, value] : c.set) {
        if (value.empty()) {
            env.erase(name);
        } else {
            env[name] = value == "{busdir}" ? busDir : value;
        }
    }
    if (c.startsAutolaunch) {
        // libdbus loses a buffer on its autolaunch path, which this case takes on purpose.
        std::string& asan = env["ASAN_OPTIONS"];
        asan += asan.empty() ? "detect_leaks=0" : ":detect_leaks=0";
    }
    const std::string dead = deadDisplay();
    std::vector<std::string> args = c.wrapper;
    if (!args.empty()) {
        args.push_back(program());
    }
    for (const std::string& a : c.args) {
        args.push_back(a == "{dead}" ? dead : a);
    }
    const std::string command = c.wrapper.empty() ? program() : args.front();
    if (!c.wrapper.empty()) {
        args.erase(args.begin());
    }
    const auto before = session.userFiles();
    xt::Process app = session.start(command, args, env);

    if (c.action != Action::None) {
        const xt::Display display(session.displayName());
        const xt::WindowId main = display.findClient(xt::main_window::caption);
        const xt::AppDriver drive(display, main);
        if (c.action == Action::DialogAndClose || c.action == Action::DialogAndDestroy ||
            c.action == Action::DestroyDialog) {
            drive.waitShown();
            const xt::WindowId dialog = drive.openDialog();
            if (c.action == Action::DialogAndClose) {
                drive.answer(dialog, "Escape");
            } else if (c.action == Action::DestroyDialog) {
                // Cancelled: the window takes input again, once the program has seen the
                // dialog go, which nothing on the screen shows; so the button is clicked
                // until a new dialog comes.
                display.destroyWindow(dialog);
                const xt::Point centre =
                    xt::main_window::button
                        .translated(display.clientRect(main).x, display.clientRect(main).y)
                        .centre();
                ASSERT_TRUE(xt::waitUntil(
                    [&] {
                        display.click(centre);
                        return display.waitUntil(
                            [&] {
                                return display.clientByCaption(xt::main_window::dialogCaption)
                                    .has_value();
                            },
                            xt::Duration{500});
                    },
                    xt::defaultTimeout * 2, xt::Duration{0}));
                drive.answer(display.findClient(xt::main_window::dialogCaption), "Escape");
            }
        } else {
            // At another scale the window is laid out otherwise; shown is enough.
            ASSERT_TRUE(display.waitUntil([&] { return display.mapped(main); }));
        }
        if (c.onTheBus) {
            EXPECT_TRUE(xt::waitUntil([&] { return busPeers(session).contains(app.pid()); }))
                << "not connected to the session bus";
        }
        if (c.action == Action::Destroy || c.action == Action::DialogAndDestroy) {
            display.destroyWindow(main);
        } else {
            drive.close();
        }
    }
    // A deadline for a hang, not a measure of speed.
    const auto status = app.waitExit(xt::defaultTimeout * 2);
    ASSERT_TRUE(status) << "still running; stderr: " << app.err();
    EXPECT_EQ(*status, xt::exited(c.exitCode)) << app.err();
    EXPECT_EQ(app.out(), "");
    const std::vector<std::string> lines = xt::lines(app.err());
    if (c.error == nullptr) {
        EXPECT_EQ(lines, std::vector<std::string>{});
    } else {
        ASSERT_EQ(lines.size(), 1U) << app.err();
        std::string pattern = std::string("colour-dialog: ") + c.error;
        if (const auto at = pattern.find("{dead}"); at != std::string::npos) {
            pattern.replace(at, 6, dead);
        }
        EXPECT_EQ(::fnmatch(pattern.c_str(), lines[0].c_str(), 0), 0) << lines[0];
    }
    EXPECT_EQ(std::filesystem::exists(record), c.startsAutolaunch);
    EXPECT_EQ(session.userFiles(), before);
}

std::vector<std::string> withOutput(const char* redirect)
{
    return {"sh", "-c", std::string(R"(exec "$0" "$@" )") + redirect};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileEnvironment,
    testing::Values(
        // Without a bus the accessibility bridge does without, and nothing is started.
        // Where no address is given, the bus in the runtime directory is the one to use.
        EnvironmentCase{"BusInTheRuntimeDirectory",
                        {},
                        {},
                        {{"DBUS_SESSION_BUS_ADDRESS", ""}, {"XDG_RUNTIME_DIR", "{busdir}"}},
                        24,
                        Action::Close,
                        0,
                        nullptr,
                        false,
                        true},
        EnvironmentCase{
            "NoSessionBus", {}, {}, {{"DBUS_SESSION_BUS_ADDRESS", ""}}, 24, Action::DialogAndClose},
        // The stand-in is the one libdbus runs: asked for, autolaunch still happens.
        EnvironmentCase{"AutolaunchAskedFor",
                        {},
                        {},
                        {{"DBUS_SESSION_BUS_ADDRESS", "autolaunch:"}},
                        24,
                        Action::Close,
                        0,
                        nullptr,
                        true},
        // The window is gone as if closed: the run ends as a close ends it.
        EnvironmentCase{"MainWindowDestroyed", {}, {}, {}, 24, Action::Destroy},
        EnvironmentCase{
            "MainWindowDestroyedUnderTheDialog", {}, {}, {}, 24, Action::DialogAndDestroy},
        EnvironmentCase{"DialogDestroyed", {}, {}, {}, 24, Action::DestroyDialog},
        // A low soft limit under a higher hard one is raised, and the dialog opens.
        EnvironmentCase{"FewDescriptorsRaised",
                        {"prlimit", "--nofile=8:4096", "--"},
                        {},
                        {},
                        24,
                        Action::DialogAndClose},
        EnvironmentCase{"FewDescriptors",
                        {"prlimit", "--nofile=8:8", "--"},
                        {},
                        {},
                        24,
                        Action::None,
                        1,
                        "too few file descriptors: the limit is 8 with * open, and a run "
                        "needs 32 (raise it with ulimit -n)"},
        // On the boundary, the three standard descriptors open: the count of those open is
        // exact, or one of these fails.
        EnvironmentCase{"DescriptorsJustEnough",
                        {"prlimit", "--nofile=32:32", "--"},
                        {},
                        {},
                        24,
                        Action::DialogAndClose},
        EnvironmentCase{"DescriptorsOneShort",
                        {"prlimit", "--nofile=31:31", "--"},
                        {},
                        {},
                        24,
                        Action::None,
                        1,
                        "too few file descriptors: the limit is 31 with 3 open, and a run "
                        "needs 32 (raise it with ulimit -n)"},
        EnvironmentCase{"LittleAddressSpace",
                        {"prlimit", "--as=100000000", "--"},
                        {},
                        {},
                        24,
                        Action::None,
                        1,
                        "too little address space: the limit is 95 MiB, and a run needs 256 MiB "
                        "(raise it with ulimit -v)"},
        EnvironmentCase{"NoSuchPlatform",
                        {},
                        {"-platform", "bogus"},
                        {},
                        24,
                        Action::None,
                        1,
                        "no window system named 'bogus'"},
        // DISPLAY names the session's server; the one tried is named.
        EnvironmentCase{"DisplayRefused",
                        {},
                        {"-display", "{dead}"},
                        {},
                        24,
                        Action::None,
                        1,
                        "cannot open display {dead}"},
        EnvironmentCase{"PaletteScreen",
                        {},
                        {},
                        {},
                        8,
                        Action::None,
                        1,
                        "the screen shows only 8-bit colour; a colour dialog needs 24-bit true "
                        "colour"},
        EnvironmentCase{"NegativeScale",
                        {},
                        {},
                        {{"QT_SCALE_FACTOR", "-1"}},
                        24,
                        Action::None,
                        2,
                        "QT_SCALE_FACTOR='-1' is not a number above 0 and at most 16"},
        EnvironmentCase{"ZeroScale",
                        {},
                        {},
                        {{"QT_SCALE_FACTOR", "0"}},
                        24,
                        Action::None,
                        2,
                        "QT_SCALE_FACTOR='0' is not *"},
        EnvironmentCase{"HugeScale",
                        {},
                        {},
                        {{"QT_SCALE_FACTOR", "1e308"}},
                        24,
                        Action::None,
                        2,
                        "QT_SCALE_FACTOR='1e308' is not *"},
        EnvironmentCase{"ScreenScaleNotANumber",
                        {},
                        {},
                        {{"QT_SCREEN_SCALE_FACTORS", "1;nan"}},
                        24,
                        Action::None,
                        2,
                        "QT_SCREEN_SCALE_FACTORS has 'nan', and a scale must be *"},
        EnvironmentCase{"SensibleScale", {}, {}, {{"QT_SCALE_FACTOR", "1.5"}}, 24, Action::Close},
        EnvironmentCase{"HelpToAFullDisk",
                        withOutput(">/dev/full"),
                        {"--help"},
                        {},
                        24,
                        Action::None,
                        1,
                        "write error: No space left on device"},
        EnvironmentCase{"VersionToClosedOutput",
                        withOutput(">&-"),
                        {"--version"},
                        {},
                        24,
                        Action::None,
                        1,
                        "write error: Bad file descriptor"},
        EnvironmentCase{"EndOfOptions", {}, {"--maximized", "--"}, {}, 24, Action::Close},
        EnvironmentCase{"OperandAfterEndOfOptions",
                        {},
                        {"--", "--help"},
                        {},
                        24,
                        Action::None,
                        2,
                        "unexpected argument '--help' (try 'colour-dialog --help')"}),
    [](const testing::TestParamInfo<EnvironmentCase>& p) { return p.param.name; });

}  // namespace
}  // namespace rel
