// The running program seen from outside: the threads it has, what it touches on disk and on the
// network, and how it ends when its X server goes away.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support.h"
#include "trace.h"

namespace rel {
namespace {

using namespace std::chrono_literals;

std::string joined(const std::vector<std::string>& lines)
{
    std::ostringstream os;
    for (const std::string& l : lines) {
        os << "\n  " << l;
    }
    return os.str();
}

TEST(Threads, EveryThreadButTheMainOneIsTheToolkits)
{
    // Names as the kernel keeps them (comm, at most 15 characters).
    const std::set<std::string> toolkit{
        // Qt's xcb platform plugin reads the X connection on a thread of its own and hands the
        // events to the main thread.
        "QXcbEventQueue",
        // Qt D-Bus runs every bus connection from one manager thread; the toolkit's
        // accessibility bridge connects to the session bus as the first widget is made.
        "QDBusConnection",
    };
    const xt::Session session;
    const xt::Display display(session.displayName());
    xt::Process app = session.start(program());
    const xt::AppDriver drive(display, display.findClient(xt::main_window::caption));
    drive.waitShown();

    const auto check = [&](const char* when) {
        const std::vector<std::string> names = threadNames(app.pid());
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.front(), "colour-dialog") << when;
        for (std::size_t i = 1; i < names.size(); ++i) {
            EXPECT_TRUE(toolkit.contains(names[i])) << when << ": thread " << names[i];
        }
    };
    check("idle");
    const xt::WindowId dialog = drive.openDialog();
    drive.expand(dialog);
    drive.typeColour(0x336699);
    check("with the dialog open");
    drive.answer(dialog, "Return");
    drive.expectFill(0x336699);
    check("after the dialog");
    drive.close();
    const auto status = app.waitExit(drive.timeout());
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exitedWith(0)) << *status;
}

TEST(Run, WritesNothingAndTalksOnlyToItsDisplayAndBus)
{
    const xt::Session session;
    const xt::Display display(session.displayName());
    const ScratchDir scratch;
    const auto log = scratch.path() / "trace";
    const auto before = session.userFiles();

    // LeakSanitizer cannot work under a tracer; the other tests look for leaks.
    xt::Environment env = session.environment();
    std::string& asan = env["ASAN_OPTIONS"];
    asan += asan.empty() ? "detect_leaks=0" : ":detect_leaks=0";
    xt::Process traced = session.start(
        "strace", {"-f", "-e", "trace=%file,%network,%process", "-o", log.string(), program()},
        env);
    // Tracing every call makes the start several times slower.
    const xt::AppDriver drive(
        display, display.findClient(xt::main_window::caption, xt::defaultTimeout * 4), 4);
    drive.waitShown();
    // Custom colours defined, a colour accepted, another opening cancelled.
    const xt::WindowId dialog = drive.openDialog();
    drive.expand(dialog);
    drive.typeColour(0x204080);
    drive.addToCustom(dialog, 0x204080);
    drive.typeColour(0x608020);
    drive.addToCustom(dialog, 0x608020);
    drive.answer(dialog, "Return");
    drive.expectFill(0x608020);
    drive.cancel(0xFF0000, 0x608020);
    drive.close();
    const auto status = traced.waitExit(drive.timeout());
    ASSERT_TRUE(status) << "still running after the close request";
    EXPECT_TRUE(status->exitedWith(0)) << *status << ": " << traced.err();

    EXPECT_EQ(session.userFiles(), before);

    TraceRules rules;
    const std::string x = "/tmp/.X11-unix/X" + session.displayName().substr(1);
    rules.sockets = {x, "@" + x};
    const std::string bus = session.environment().at("DBUS_SESSION_BUS_ADDRESS");
    const auto path = bus.find("path=");
    ASSERT_NE(path, std::string::npos) << bus;
    rules.sockets.insert(bus.substr(path + 5, bus.find(',', path) - path - 5));

    const std::vector<Syscall> calls = readTrace(log);
    ASSERT_GT(calls.size(), 100U) << "the trace at " << log << " is nearly empty";
    EXPECT_EQ(forbiddenCalls(calls, rules), std::vector<std::string>{})
        << joined(forbiddenCalls(calls, rules));
}

struct LostCase
{
    const char* name;
    bool dialogOpen;
    bool picking;  // from the screen, holding the pointer and the keyboard
    friend void PrintTo(const LostCase& c, std::ostream* os) { *os << c.name; }
};

class LostDisplay : public testing::TestWithParam<LostCase>
{};

TEST_P(LostDisplay, EndsAtOnceWithAnErrorCodeAndNoCrash)
{
    const xt::Session session;
    std::optional<xt::Display> display(std::in_place, session.displayName());
    xt::Process app = session.start(program());
    {
        const xt::AppDriver drive(*display, display->findClient(xt::main_window::caption));
        drive.waitShown();
        if (GetParam().dialogOpen) {
            const xt::WindowId dialog = drive.openDialog();
            if (GetParam().picking) {
                drive.expand(dialog);
                // The loupe shows once the program holds the pointer and the keyboard.
                const std::size_t before = display->viewableTopLevels().size();
                display->pressKeys("alt+p");
                ASSERT_TRUE(display->waitUntil([&] {
                    return display->viewableTopLevels().size() > before;
                })) << "the pick did not start";
                ASSERT_FALSE(display->canGrabInput());
            }
        }
    }
    // Xlib ends a process whose display goes away, so this test lets go of its own first.
    display.reset();
    const auto server = onlyChild("Xvfb");
    ASSERT_TRUE(server) << "cannot tell which process is the session's X server";
    ASSERT_EQ(::kill(*server, SIGKILL), 0);
    const auto killed = std::chrono::steady_clock::now();

    // A deadline for a hang, not a measure of speed: ending takes milliseconds.
    const auto status = app.waitExit(1000ms);
    ASSERT_TRUE(status) << "still running 1 s after its X server died";
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - killed);
    RecordProperty("exit_ms", static_cast<int>(took.count()));
    EXPECT_EQ(status->kind, xt::ExitStatus::Kind::Exited) << *status;
    EXPECT_NE(status->value, 0);
    EXPECT_EQ(xt::lines(app.err()).size(), 1U) << app.err();
    std::cout << "exit: " << *status << " " << took.count() << " ms after the server died; "
              << app.err();
}

INSTANTIATE_TEST_SUITE_P(States, LostDisplay,
                         testing::Values(LostCase{"Idle", false, false},
                                         LostCase{"DialogOpen", true, false},
                                         LostCase{"Picking", true, true}),
                         [](const testing::TestParamInfo<LostCase>& p) { return p.param.name; });

}  // namespace
}  // namespace rel
