// The test bed checked against windows of its own, so that an e2e failure can be trusted to be
// the program's.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <fstream>

#include "xt/atspi.h"
#include "xt/close_routes.h"
#include "xt/cover_window.h"
#include "xt/desktop.h"
#include "xt/display.h"
#include "xt/session.h"
#include "xt/sway_session.h"
#include "xt/temp_dir.h"

namespace {

using namespace std::chrono_literals;

// The script is a single argument to sh, so it needs no further quoting, and it runs in the test's
// own environment.
xt::Process shell(const std::string& script)
{
    return {"/bin/sh", {"-c", script}, xt::currentEnvironment()};
}

TEST(Process, ReportsTheExitCodeAndCapturesBothStreams)
{
    // Different words on the two streams and a code other than 0 or 1, so that mixed-up streams or
    // a mere success flag would show.
    xt::Process p = shell("echo out; echo err >&2; exit 3");
    EXPECT_EQ(p.waitExit(5s), xt::exited(3));
    EXPECT_EQ(p.out(), "out\n");
    EXPECT_EQ(p.err(), "err\n");
}

TEST(Process, ReportsDeathBySignal)
{
    // $$ is the shell's own process id, so the direct child dies by the signal. Were it a child of
    // the shell that died, the shell would exit normally with 128 + 11 = 139.
    xt::Process p = shell("kill -SEGV $$");
    EXPECT_EQ(p.waitExit(5s), xt::killedBy(SIGSEGV));
}

TEST(Process, KeepsReadingWhileTheChildWritesMoreThanAPipeHolds)
{
    // A Linux pipe holds 64 KiB by default. If waitExit did not read while it waited, head would
    // block on the full pipe and never exit.
    xt::Process p = shell("head -c 1000000 /dev/zero");
    ASSERT_TRUE(p.waitExit(10s));
    EXPECT_EQ(p.out().size(), 1000000U);
}

TEST(Process, FailsToStartAProgramThatDoesNotExist)
{
    // The failure comes out of the constructor, not as an exit code to be read later.
    EXPECT_THROW(xt::Process("no-such-program-here", {}, xt::currentEnvironment()), xt::Error);
}

// Reads the first three fields of the stat line, such as "1234 (sleep) S". A line that cannot be
// read means there is no such process, and state Z is one that has died but not been reaped yet,
// which counts as gone too. The split is by spaces, so the program's name must not contain one.
bool gone(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidField;
    std::string comm;
    std::string state;
    return !(stat >> pidField >> comm >> state) || state == "Z";
}

TEST(Process, TimesOutAndTakesWhatItStartedWithItWhenDestroyed)
{
    pid_t grandchild = 0;
    {
        // $! is the process id of the sleep in the background, and the wait keeps the shell alive,
        // so that there is something to time out on.
        xt::Process p = shell("sleep 30 & echo $!; wait");
        // The newline shows that the whole number has arrived; without it stoi could read only
        // part of the id.
        ASSERT_TRUE(xt::waitUntil([&] { return p.out().find('\n') != std::string::npos; }));
        grandchild = std::stoi(p.out());
        // No value means the time ran out; the process is left running.
        EXPECT_EQ(p.waitExit(50ms), std::nullopt);
        EXPECT_TRUE(p.running());
    }
    // Ending the shell alone would leave the sleep running as an orphan. The check is repeated
    // because a killed process takes a moment to go.
    EXPECT_TRUE(xt::waitUntil([&] { return gone(grandchild); }));
}

TEST(Session, GivesProgramsAPrivateDesktopAndEmptyDirectories)
{
    // Kept outside the block, so that the directory can be looked for once the session is gone.
    std::filesystem::path home;
    {
        const xt::Session session;
        const xt::Environment& env = session.environment();
        EXPECT_EQ(env.at("DISPLAY"), session.displayName());
        EXPECT_TRUE(env.contains("DBUS_SESSION_BUS_ADDRESS"));
        home = env.at("HOME");
        const char* realHome = std::getenv("HOME");
        // getenv gives null when HOME is unset, and a string must not be compared with null, so an
        // empty text takes its place.
        EXPECT_NE(home.string(), realHome ? realHome : "");
        EXPECT_TRUE(session.userFiles().empty());
        struct stat st
        {};
        ASSERT_EQ(::stat(env.at("XDG_RUNTIME_DIR").c_str(), &st), 0);
        // The mask drops the file type bits. Access for the owner alone is what the XDG rules ask
        // of a runtime directory.
        EXPECT_EQ(st.st_mode & 0777, 0700U);

        // The shell, not the test, expands the variable, so the file lands in the right place only
        // if the program was really given the session's environment; pwd shows that it starts in
        // the home directory.
        xt::Process p = session.start("/bin/sh", {"-c", "pwd; touch \"$XDG_CACHE_HOME/x\""});
        ASSERT_EQ(p.waitExit(5s), xt::exited(0));
        EXPECT_EQ(p.out(), home.string() + "\n");
        ASSERT_EQ(session.userFiles().size(), 1U);
        EXPECT_EQ(session.userFiles()[0].filename(), "x");

        const xt::Display display(session.displayName());
        EXPECT_EQ(display.windowManager(), "Openbox");
        EXPECT_TRUE(display.clients().empty());
    }
    EXPECT_FALSE(std::filesystem::exists(home));
}

TEST(Session, StartsTheAccessibilityBusOnlyWhenAsked)
{
    xt::Session session;
    EXPECT_FALSE(session.accessible());
    session.startAccessibility();
    ASSERT_TRUE(session.accessible());
    EXPECT_TRUE(session.accessibilityBus().starts_with("unix:")) << session.accessibilityBus();
    // Made after startAccessibility, since it needs the bus that call brings up.
    const xt::atspi::Client client(session);
    // Nothing but the registry is on the bus yet.
    EXPECT_THROW(static_cast<void>(client.application(1, 300ms)), xt::Error);
}

TEST(SwaySession, GivesProgramsAPrivateWaylandDesktopOfItsOwn)
{
    std::filesystem::path home;
    {
        const xt::SwaySession first;
        // Two sessions at once, so that a fixed socket name would make them clash.
        const xt::SwaySession second;
        const xt::Environment& env = first.environment();
        // Without DISPLAY a program cannot quietly fall back to X11.
        EXPECT_FALSE(env.contains("DISPLAY"));
        EXPECT_EQ(env.at("XDG_SESSION_TYPE"), "wayland");
        EXPECT_EQ(env.at("WAYLAND_DISPLAY"), first.waylandSocket().string());
        // A Wayland client takes an absolute path as it is and joins any other name to
        // XDG_RUNTIME_DIR.
        EXPECT_TRUE(first.waylandSocket().is_absolute());
        EXPECT_NE(first.waylandSocket(), second.waylandSocket());
        EXPECT_TRUE(env.contains("DBUS_SESSION_BUS_ADDRESS"));
        home = env.at("HOME");
        EXPECT_TRUE(first.userFiles().empty());
        struct stat st
        {};
        ASSERT_EQ(::stat(env.at("XDG_RUNTIME_DIR").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700U);
        // The runtime directory belongs to the user running the tests, even if that is root; the
        // socket below then has a different owner.
        EXPECT_EQ(st.st_uid, ::geteuid());
        // sway itself never runs as root.
        ASSERT_EQ(::stat(first.waylandSocket().c_str(), &st), 0);
        EXPECT_NE(st.st_uid, 0U);

        xt::Process p = first.start("/bin/sh", {"-c", "pwd; touch \"$XDG_CACHE_HOME/x\""}, env);
        ASSERT_EQ(p.waitExit(5s), xt::exited(0));
        EXPECT_EQ(p.out(), home.string() + "\n");
        ASSERT_EQ(first.userFiles().size(), 1U);
    }
    EXPECT_FALSE(std::filesystem::exists(home));
}

TEST(WaylandDesktop, ShowsOnlyItsBackgroundAndNoWindows)
{
    const auto desktop = xt::makeDesktop(xt::Lane::Wayland);
    EXPECT_EQ(desktop->lane(), xt::Lane::Wayland);
    // x11() answers null on this lane, while x11Display() throws, so only the first can be used to
    // ask whether there is an X display.
    EXPECT_EQ(desktop->x11(), nullptr);
    EXPECT_THROW(static_cast<void>(desktop->x11Display()), xt::Error);
    EXPECT_TRUE(desktop->clients().empty());
    EXPECT_EQ(desktop->activeWindow(), std::nullopt);
    const xt::Image screen = desktop->grab(desktop->screenRect());
    EXPECT_EQ(screen.bounds(), desktop->screenRect());
    // The pointer waits at the last pixel, where sway draws it and its shadow.
    const xt::Rect corner{screen.width() - 16, screen.height() - 16, 16, 16};
    // The first pixel stands for the background, and everything outside the corner must equal it,
    // which leaves no room for a window.
    EXPECT_EQ(screen.firstMismatch(screen.pixel(0, 0), corner), std::nullopt);
    const xt::Image part = desktop->grab({10, 20, 30, 40});
    EXPECT_EQ(part.width(), 30);
    EXPECT_EQ(part.height(), 40);
    // The keyboard knows every key the tests press, and input with no window is harmless.
    desktop->pressKeys("ctrl+shift+Tab");
    desktop->typeText("aB!\n\t");
    desktop->click({5, 5});
    // An unknown name is an error rather than a key silently skipped.
    EXPECT_THROW(desktop->pressKey("NoSuchKey"), xt::Error);
}

// At scale 2 the desktop is in the output's pixels: a grab of any of them, odd edges included,
// is that many pixels of what the screen shows.
TEST(WaylandDesktop, AtAScaleIsInTheOutputsPixels)
{
    const auto desktop = xt::makeDesktop(xt::SwayScreen{.width = 2560, .height = 2048, .scale = 2});
    EXPECT_EQ(desktop->screenRect(), (xt::Rect{0, 0, 2560, 2048}));
    const xt::Image screen = desktop->grab(desktop->screenRect());
    EXPECT_EQ(screen.bounds(), desktop->screenRect());
    // At scale 2 these edges fall between logical units: x runs from 11 to 42, which is 5.5 to 21,
    // and y from 21 to 62, which is 10.5 to 31. A grab in whole logical units could not give this
    // size.
    const xt::Rect odd{11, 21, 31, 41};
    const xt::Image part = desktop->grab(odd);
    EXPECT_EQ(part.bounds(), (xt::Rect{0, 0, 31, 41}));
    EXPECT_EQ(part.firstMismatch(screen.pixel(0, 0)), std::nullopt);
    // 1281 does not divide by 2, so the output would be 640.5 logical units wide, and such a
    // screen is refused.
    EXPECT_THROW(static_cast<void>(
                     xt::SwaySession(xt::SwayScreen{.width = 1281, .height = 1024, .scale = 2})),
                 xt::Error);
}

// KWin and GNOME Shell as shipped, KWin run as root too (its binary's file capability is left
// behind): no windows, the screen read back in any part, and a keyboard that takes every key the
// tests press.
class DesktopAsShipped : public testing::TestWithParam<xt::Lane>
{};

TEST_P(DesktopAsShipped, ShowsNoWindowsAndTakesInput)
{
    const auto desktop = xt::makeDesktop(GetParam());
    EXPECT_EQ(desktop->lane(), GetParam());
    EXPECT_EQ(desktop->x11(), nullptr);
    EXPECT_TRUE(desktop->clients().empty());
    EXPECT_EQ(desktop->activeWindow(), std::nullopt);
    const xt::Image screen = desktop->grab(desktop->screenRect());
    EXPECT_EQ(screen.bounds(), desktop->screenRect());
    const xt::Image part = desktop->grab({10, 20, 30, 40});
    EXPECT_EQ(part.bounds(), (xt::Rect{0, 0, 30, 40}));
    EXPECT_EQ(part.pixel(0, 0), screen.pixel(10, 20));
    desktop->pressKeys("ctrl+shift+Tab");
    desktop->typeText("aB!\n\t");
    desktop->click({5, 5});
    EXPECT_THROW(desktop->pressKey("NoSuchKey"), xt::Error);
}

INSTANTIATE_TEST_SUITE_P(Lanes, DesktopAsShipped, testing::Values(xt::Lane::KWin, xt::Lane::Gnome),
                         [](const testing::TestParamInfo<xt::Lane>& p) {
                             return std::string(xt::nameOf(p.param));
                         });

TEST(Image, ReadsBackTheBinaryPpmItWrites)
{
    // Six different bytes over two pixels, so a change in the order of channels or pixels would
    // show.
    const xt::Image image(2, 1, {0x123456, 0xFEDCBA});
    const xt::TempDir dir("xt-ppm");
    image.savePpm(dir.path() / "i.ppm");
    std::ifstream in(dir.path() / "i.ppm", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const xt::Image back = xt::Image::fromPpm(bytes);
    EXPECT_EQ(back.width(), 2);
    EXPECT_EQ(back.pixel(0, 0), 0x123456U);
    EXPECT_EQ(back.pixel(1, 0), 0xFEDCBAU);
    // A 2 by 1 image needs six bytes of pixels and only three follow. The next line has P3, the
    // format's plain text form, where the binary P6 is wanted.
    EXPECT_THROW(static_cast<void>(xt::Image::fromPpm("P6\n2 1\n255\nabc")), xt::Error);
    EXPECT_THROW(static_cast<void>(xt::Image::fromPpm("P3\n1 1\n255\n0 0 0")), xt::Error);
}

// A managed window of the bed's own, standing where the program's window would.
class ManagedWindow : public testing::Test
{
protected:
    static constexpr xt::Rgb red = 0xFF0000;
    static constexpr xt::Rect requested{100, 100, 300, 200};

    // The desktop comes first because the session and display refer into it, and the probe after
    // them, so that the probe is destroyed while its display is still there.
    std::unique_ptr<xt::Desktop> desktop = xt::makeDesktop(xt::Lane::X11);
    const xt::Session& session = *desktop->x11Session();
    const xt::Display& display = *desktop->x11();
    xt::CoverWindow probe{display, requested, red, xt::CoverWindow::Kind::Managed, "probe"};
    xt::WindowId w = 0;

    void SetUp() override
    {
        probe.show();
        w = display.findClient("probe");
        // The extents appear once the window manager has put its frame around the window;
        // positions read earlier might still change. A failure here keeps the test body from
        // running.
        ASSERT_TRUE(display.waitUntil([&] { return display.frameExtents(w).has_value(); }));
    }
};

TEST_F(ManagedWindow, IsFoundByCaptionAndReadBack)
{
    EXPECT_EQ(w, probe.id());
    EXPECT_EQ(display.caption(w), "probe");
    // The requested position is that of the frame, but the requested size is that of the client
    // area: under a title bar 20 high the client would start at y 120 and still be 200 high.
    EXPECT_EQ(display.frameRect(w).topLeft(), requested.topLeft());
    const xt::Rect client = display.clientRect(w);
    EXPECT_EQ(client.width, requested.width);
    EXPECT_EQ(client.height, requested.height);
    EXPECT_TRUE(display.mapped(w));
    EXPECT_EQ(display.wmState(w), xt::WmState::Normal);
    EXPECT_FALSE(display.netWmState(w).contains("_NET_WM_STATE_HIDDEN"));
    // Without this the next comparison would also hold between two empty icons.
    EXPECT_FALSE(session.windowManagerIcon().empty());
    EXPECT_EQ(display.icon(w), session.windowManagerIcon());
    EXPECT_FALSE(display.hasIconPixmap(w));
    EXPECT_EQ(display.grab(client).firstMismatch(red), std::nullopt);
}

TEST_F(ManagedWindow, ShowsWhatCoversItUntilUncovered)
{
    const xt::Rect client = display.clientRect(w);
    // Given in screen coordinates, while the grab below counts from the client's corner. There the
    // cover spans x 10 to 59 and y 20 to 59, so (59, 59) is its last pixel and (60, 60) lies just
    // outside.
    const xt::Rect part{client.x + 10, client.y + 20, 50, 40};
    xt::CoverWindow cover(display, part, 0x0000FF);
    cover.show();
    const xt::Image covered = display.grab(client);
    EXPECT_EQ(covered.pixel(10, 20), 0x0000FFU);
    EXPECT_EQ(covered.pixel(59, 59), 0x0000FFU);
    EXPECT_EQ(covered.pixel(60, 60), red);
    EXPECT_EQ(covered.boundsOfAllBut(red), (xt::Rect{10, 20, 50, 40}));
    cover.hide();
    // Nothing waits here, so the test relies on the probe being painted again by the time hide()
    // returns.
    EXPECT_EQ(display.grab(client).firstMismatch(red), std::nullopt);
}

TEST_F(ManagedWindow, IsMovedAndResizedOnRequest)
{
    display.moveResize(w, 50, 60, 400, 250);
    // The window manager acts on the request in its own time, so the position and size are polled
    // until all have arrived.
    EXPECT_TRUE(display.waitUntil([&] {
        const xt::Rect c = display.clientRect(w);
        return display.frameRect(w).topLeft() == xt::Point{50, 60} && c.width == 400 &&
               c.height == 250;
    })) << display.frameRect(w);
}

// No waiting after the round trip: what the manager was asked before has been done.
TEST_F(ManagedWindow, WindowManagerRoundTripComesAfterWhatWasAskedBefore)
{
    display.moveResize(w, 70, 80, 320, 210);
    display.requestClose(w);
    // The checks below read once and do not poll; a wait there would hide a round trip that
    // returned too early.
    display.syncWindowManager();
    EXPECT_EQ(display.frameRect(w).topLeft(), (xt::Point{70, 80}));
    EXPECT_EQ(display.clientRect(w).width, 320);
    EXPECT_TRUE(probe.closeRequested());
}

TEST_F(ManagedWindow, ReceivesTypedKeysWithShiftWhereNeeded)
{
    // Keys go to the window that has the focus, so the probe is made active first.
    display.activate(w);
    display.typeText("aB!\n");
    std::string typed;
    // The keys may arrive over several polls, so each one's text is added to what came before.
    // Four characters are due, and the Enter key arrives as a carriage return, not as the newline
    // that was typed.
    EXPECT_TRUE(display.waitUntil([&] { return (typed += probe.typedText()).size() >= 4; }));
    EXPECT_EQ(typed, "aB!\r");
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// beside the one ManagedWindow already has.
class ManagedWindowClose : public ManagedWindow, public testing::WithParamInterface<xt::CloseRoute>
{};

TEST_P(ManagedWindowClose, AsksTheWindowToClose)
{
    GetParam().close(*desktop, w);
    EXPECT_TRUE(display.waitUntil([&] { return probe.closeRequested(); }));
}

INSTANTIATE_TEST_SUITE_P(Routes, ManagedWindowClose, testing::ValuesIn(xt::closeRoutes()),
                         [](const testing::TestParamInfo<xt::CloseRoute>& p) {
                             // The name becomes part of the test's name, so each route needs a
                             // different one, made of letters, digits and underscores.
                             return p.param.name;
                         });

}  // namespace
