// The main window as a user meets it: on a real display server under a real window manager or
// compositor, driven through the user's input devices and read back from the screen.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "support.h"
#include "xt/close_routes.h"
#include "xt/cover_window.h"
#include "xt/display.h"
#include "xt/session.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// The program started plainly, its main window on the screen.
class Started : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        launch(args());
        waitShown();
    }

    [[nodiscard]] virtual std::vector<std::string> args() { return {}; }
    [[nodiscard]] xt::Rect client() const { return desktop().clientRect(window); }
};

using MainWindow = On<Started, Scenario>;

// With the display named on the command line the program leaves it to the toolkit alone, and
// asks the window manager for the frame once the toolkit is up; started plainly on X11, it asks
// while the toolkit starts.
class StartedOnANamedDisplay : public OnX11<Started>
{
protected:
    [[nodiscard]] std::vector<std::string> args() override
    {
        return {"-display", session().displayName()};
    }
};

// Where the window manager says how large its frame is (X11), the outer rectangle is the created
// one, title bar and borders included.
void expectFramedAtTheCreatedRectangle(const xt::Display& x, xt::WindowId window)
{
    const auto extents = x.frameExtents(window);
    ASSERT_TRUE(extents);
    EXPECT_GT(extents->top, extents->bottom) << "no title bar in " << *extents;
    EXPECT_EQ(x.topLevelGeometry(window), createdFrame);
    EXPECT_EQ(x.clientRect(window),
              xt::Rect::fromEdges(createdFrame.x + extents->left, createdFrame.y + extents->top,
                                  createdFrame.right() - extents->right,
                                  createdFrame.bottom() - extents->bottom));
}

using MainWindowOnX11 = MainWindow;

TEST_P(MainWindowOnX11, FramesItsClientAtTheCreatedRectangle)
{
    expectFramedAtTheCreatedRectangle(desktop().x11Display(), window);
}

TEST_F(StartedOnANamedDisplay, FramesItsClientAtTheCreatedRectangle)
{
    expectFramedAtTheCreatedRectangle(desktop().x11Display(), window);
}

TEST_P(MainWindowOnX11, KeepsNoIconOfItsOwn)
{
    const xt::Display& x = desktop().x11Display();
    EXPECT_EQ(x.icon(window), desktop().x11Session()->windowManagerIcon());
    EXPECT_FALSE(x.hasIconPixmap(window));
}

// On Wayland the compositor places the window; sway draws nothing around it and tells the
// program nothing, so the whole created size is the program's own window.
TEST_P(MainWindow, HasTheCreatedSize)
{
    const xt::Rect frame = desktop().frameRect(window);
    EXPECT_EQ(frame.width, createdFrame.width) << frame;
    EXPECT_EQ(frame.height, createdFrame.height) << frame;
    if (lane() == xt::Lane::Wayland) {
        EXPECT_EQ(client(), frame);
    }
}

// Also shows that there is no menu bar: the white starts at the client's top row.
TEST_P(MainWindow, StartsWhiteWithTheButtonExactlyAtItsRectangle)
{
    EXPECT_TRUE(screenShows(desktop(), client(), whiteAroundButton));
}

// Each size is waited for on the screen: sway lists the size it asked for at once, and a second
// request before the program has drawn the first would cross its answer.
TEST_P(MainWindow, KeepsItsCaption)
{
    EXPECT_EQ(desktop().caption(window), caption);
    desktop().resize(window, 500, 300);
    ASSERT_TRUE(desktop().waitUntil([&] { return client().width == 500; }));
    ASSERT_TRUE(screenShows(desktop(), client(), whiteAroundButton));
    desktop().resize(window, 100, 40);
    ASSERT_TRUE(desktop().waitUntil([&] { return client().width == 100; }));
    ASSERT_TRUE(screenShows(desktop(), client(), whiteAroundButton));
    EXPECT_EQ(desktop().caption(window), caption);
}

// A compositor keeps each window's last picture, so only on X11 is anything uncovered that the
// program must paint again.
TEST_P(MainWindowOnX11, RepaintsWhatWasCovered)
{
    ASSERT_TRUE(screenShows(desktop(), client(), whiteAroundButton));
    // Over the right half of the button and the white beside and below it.
    const xt::Rect over{client().x + 80, client().y + 30, 200, 100};
    xt::CoverWindow cover(desktop().x11Display(), over, 0x102030);
    cover.show();
    ASSERT_EQ(desktop().grab(over).firstMismatch(0x102030), std::nullopt);
    cover.hide();
    EXPECT_TRUE(screenShows(desktop(), client(), whiteAroundButton));
}

TEST_P(MainWindow, WritesNoFileInARun)
{
    ASSERT_TRUE(screenShows(desktop(), client(), whiteAroundButton));
    desktop().requestClose(window);
    ASSERT_EQ(app->waitExit(2s), xt::exited(0));
    EXPECT_EQ(desktop().userFiles(), std::vector<std::filesystem::path>{});
}

// The libraries a window of widgets never uses: the other window system's client library, and
// the GPU's drivers (Mesa, its rasteriser, LLVM) where the compositor draws the decorations (sway
// does). The toolkit links only the drivers' dispatchers (libEGL, libGLX).
TEST_P(MainWindow, LoadsNoLibraryItDoesNotUse)
{
    ASSERT_TRUE(screenShows(desktop(), client(), whiteAroundButton));
    const std::vector<std::string> unused =
        lane() == xt::Lane::X11 ? std::vector<std::string>{"libwayland-client"}
                                : std::vector<std::string>{"libEGL_mesa", "libGLX_mesa",
                                                           "libgallium", "libLLVM", "_dri.so"};
    std::ifstream maps("/proc/" + std::to_string(app->pid()) + "/maps");
    ASSERT_TRUE(maps);
    std::set<std::string> loaded;
    for (std::string line; std::getline(maps, line);) {
        for (const std::string& library : unused) {
            if (line.find(library) != std::string::npos) {
                loaded.insert(line.substr(line.rfind(' ') + 1));
            }
        }
    }
    EXPECT_EQ(loaded, std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Lanes, MainWindow, testing::ValuesIn(lanes(xt::allLanes)), laneName);
INSTANTIATE_TEST_SUITE_P(Lanes, MainWindowOnX11, testing::ValuesIn(lanes(xt::x11Only)), laneName);

struct Resize
{
    const char* name;
    xt::Lanes lanes;
    int width;  // of the client area
    int height;
    friend void PrintTo(const Resize& r, std::ostream* os) { *os << r.name; }
};

using MainWindowResize = On<Started, Resize>;

// The button keeps its place and size: enlarged, the new area is white; shrunk below the
// button, the button is clipped at the client's edge, still starting at (12,12).
TEST_P(MainWindowResize, PaintsTheNewSizeWithoutMovingTheButton)
{
    const Resize& r = param();
    desktop().resize(window, r.width, r.height);
    ASSERT_TRUE(desktop().waitUntil([&] {
        return client().width == r.width && client().height == r.height;
    })) << "the client area is "
        << client() << ", not " << r.width << "x" << r.height;
    EXPECT_TRUE(screenShows(desktop(), client(), whiteAroundButton));
}

INSTANTIATE_TEST_SUITE_P(Sizes, MainWindowResize,
                         testing::ValuesIn(onLanes(std::vector<Resize>{
                             {"Enlarged", xt::allLanes, 800, 600},
                             {"SmallerThanTheButton", xt::allLanes, 60, 30}})),
                         laneCaseName<Resize>);

// Minimised and maximised as the X window manager shows them. sway has no minimised state and
// keeps a floating window at its size when asked to maximise it, so these hold on X11 only.
struct ShowCommand
{
    const char* name;
    xt::Lanes lanes;
    std::vector<std::string> args;
    xt::WmState wmState;
    std::set<std::string> netWmState;  // of those in `shown` below
    bool mapped;
    std::optional<xt::Rect> frame;
    friend void PrintTo(const ShowCommand& c, std::ostream* os) { *os << c.name; }
};

const std::set<std::string> shown{"_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_MAXIMIZED_VERT",
                                  "_NET_WM_STATE_MAXIMIZED_HORZ"};

class MainWindowShow : public LaneTest<ShowCommand>
{
protected:
    [[nodiscard]] std::set<std::string> state() const
    {
        std::set<std::string> s;
        for (const std::string& name : desktop().x11Display().netWmState(window)) {
            if (shown.contains(name)) {
                s.insert(name);
            }
        }
        return s;
    }
};

TEST_P(MainWindowShow, AppliesTheStartupShowCommand)
{
    const ShowCommand& c = param();
    const xt::Display& x = desktop().x11Display();
    launch(c.args);
    const auto settled = [&] {
        return x.wmState(window) == c.wmState && state() == c.netWmState &&
               x.mapped(window) == c.mapped && (!c.frame || x.frameRect(window) == *c.frame);
    };
    (void)desktop().waitUntil(settled);
    EXPECT_EQ(x.wmState(window), c.wmState);
    EXPECT_EQ(state(), c.netWmState);
    EXPECT_EQ(x.mapped(window), c.mapped);
    if (c.frame) {
        EXPECT_EQ(x.frameRect(window), *c.frame);
    }
}

const xt::Rect screen{0, 0, xt::Session::screenWidth, xt::Session::screenHeight};

INSTANTIATE_TEST_SUITE_P(
    Commands, MainWindowShow,
    testing::ValuesIn(onLanes(std::vector<ShowCommand>{
        {"Normal", xt::x11Only, {}, xt::WmState::Normal, {}, true, createdFrame},
        {"Minimized",
         xt::x11Only,
         {"--minimized"},
         xt::WmState::Iconic,
         {"_NET_WM_STATE_HIDDEN"},
         false,
         std::nullopt},
        {"Iconic",
         xt::x11Only,
         {"-iconic"},
         xt::WmState::Iconic,
         {"_NET_WM_STATE_HIDDEN"},
         false,
         std::nullopt},
        {"Maximized",
         xt::x11Only,
         {"--maximized"},
         xt::WmState::Normal,
         {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"},
         true,
         screen}})),
    laneCaseName<ShowCommand>);

using MainWindowClose = On<Started, xt::CloseRoute>;

// The timeout only keeps a hanging program from stalling the run; it is no speed check.
TEST_P(MainWindowClose, EndsTheProgramWithExitCodeZero)
{
    param().close(desktop(), window);
    EXPECT_EQ(app->waitExit(2s), xt::exited(0));
}

INSTANTIATE_TEST_SUITE_P(Routes, MainWindowClose,
                         testing::ValuesIn(onLanes(std::vector<xt::CloseRoute>(
                             xt::closeRoutes().begin(), xt::closeRoutes().end()))),
                         laneCaseName<xt::CloseRoute>);

}  // namespace
}  // namespace e2e
