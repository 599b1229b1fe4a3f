// The main window as a user meets it: on a real X server under a real window manager, driven
// through XTest and read back from the screen.
#include <gtest/gtest.h>

#include <set>

#include "support.h"
#include "xt/close_routes.h"
#include "xt/cover_window.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

class MainWindow : public ProgramTest
{
protected:
    void SetUp() override
    {
        launch();
        waitShown();
    }

    [[nodiscard]] xt::Rect client() const { return display.clientRect(window); }
};

// Started plainly, the frame is asked for while the toolkit starts; with the display named on
// the command line, the toolkit's own window is asked once it is up. Both land the same.
class MainWindowFrame : public ProgramTest, public testing::WithParamInterface<bool>
{};

TEST_P(MainWindowFrame, FramesItsClientAtTheCreatedRectangle)
{
    launch(GetParam() ? std::vector<std::string>{"-display", session.displayName()}
                      : std::vector<std::string>{});
    waitShown();
    const auto extents = display.frameExtents(window);
    ASSERT_TRUE(extents);
    EXPECT_GT(extents->top, extents->bottom) << "no title bar in " << *extents;
    EXPECT_EQ(display.topLevelGeometry(window), createdFrame);
    EXPECT_EQ(display.clientRect(window),
              xt::Rect::fromEdges(createdFrame.x + extents->left, createdFrame.y + extents->top,
                                  createdFrame.right() - extents->right,
                                  createdFrame.bottom() - extents->bottom));
}

INSTANTIATE_TEST_SUITE_P(Starts, MainWindowFrame, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) {
                             return p.param ? "DisplayNamed" : "Plain";
                         });

// Also shows that there is no menu bar: the white starts at the client's top row.
TEST_F(MainWindow, StartsWhiteWithTheButtonExactlyAtItsRectangle)
{
    EXPECT_TRUE(screenShows(display, client(), whiteAroundButton));
}

TEST_F(MainWindow, KeepsItsCaptionAndHasNoIconOfItsOwn)
{
    EXPECT_EQ(display.caption(window), caption);
    EXPECT_EQ(display.icon(window), session.windowManagerIcon());
    EXPECT_FALSE(display.hasIconPixmap(window));

    display.moveResize(window, 25, 25, 500, 300);
    ASSERT_TRUE(display.waitUntil([&] { return client().width == 500; }));
    display.moveResize(window, 25, 25, 100, 40);
    ASSERT_TRUE(display.waitUntil([&] { return client().width == 100; }));
    EXPECT_EQ(display.caption(window), caption);
}

TEST_F(MainWindow, RepaintsWhatWasCovered)
{
    ASSERT_TRUE(screenShows(display, client(), whiteAroundButton));
    // Over the right half of the button and the white beside and below it.
    const xt::Rect over{client().x + 80, client().y + 30, 200, 100};
    xt::CoverWindow cover(display, over, 0x102030);
    cover.show();
    ASSERT_EQ(display.grab(over).firstMismatch(0x102030), std::nullopt);
    cover.hide();
    EXPECT_TRUE(screenShows(display, client(), whiteAroundButton));
}

struct Resize
{
    const char* name;
    int width;  // of the client area
    int height;
    friend void PrintTo(const Resize& r, std::ostream* os) { *os << r.name; }
};

class MainWindowResize : public MainWindow, public testing::WithParamInterface<Resize>
{};

// The button keeps its place and size: enlarged, the new area is white; shrunk below the
// button, the button is clipped at the client's edge, still starting at (12,12).
TEST_P(MainWindowResize, PaintsTheNewSizeWithoutMovingTheButton)
{
    const Resize& r = GetParam();
    display.moveResize(window, createdFrame.x, createdFrame.y, r.width, r.height);
    ASSERT_TRUE(display.waitUntil([&] {
        return client().width == r.width && client().height == r.height;
    })) << "the client area is "
        << client() << ", not " << r.width << "x" << r.height;
    EXPECT_TRUE(screenShows(display, client(), whiteAroundButton));
}

INSTANTIATE_TEST_SUITE_P(Sizes, MainWindowResize,
                         testing::Values(Resize{"Enlarged", 800, 600},
                                         Resize{"SmallerThanTheButton", 60, 30}),
                         [](const testing::TestParamInfo<Resize>& p) { return p.param.name; });

struct ShowCommand
{
    const char* name;
    std::vector<std::string> args;
    xt::WmState wmState;
    std::set<std::string> netWmState;  // of those in `shown` below
    bool mapped;
    std::optional<xt::Rect> frame;
    friend void PrintTo(const ShowCommand& c, std::ostream* os) { *os << c.name; }
};

const std::set<std::string> shown{"_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_MAXIMIZED_VERT",
                                  "_NET_WM_STATE_MAXIMIZED_HORZ"};

class MainWindowShow : public ProgramTest, public testing::WithParamInterface<ShowCommand>
{
protected:
    [[nodiscard]] std::set<std::string> state() const
    {
        std::set<std::string> s;
        for (const std::string& name : display.netWmState(window)) {
            if (shown.contains(name)) {
                s.insert(name);
            }
        }
        return s;
    }
};

TEST_P(MainWindowShow, AppliesTheStartupShowCommand)
{
    const ShowCommand& c = GetParam();
    launch(c.args);
    const auto settled = [&] {
        return display.wmState(window) == c.wmState && state() == c.netWmState &&
               display.mapped(window) == c.mapped &&
               (!c.frame || display.frameRect(window) == *c.frame);
    };
    (void)display.waitUntil(settled);
    EXPECT_EQ(display.wmState(window), c.wmState);
    EXPECT_EQ(state(), c.netWmState);
    EXPECT_EQ(display.mapped(window), c.mapped);
    if (c.frame) {
        EXPECT_EQ(display.frameRect(window), *c.frame);
    }
}

const xt::Rect screen{0, 0, xt::Session::screenWidth, xt::Session::screenHeight};

INSTANTIATE_TEST_SUITE_P(
    Commands, MainWindowShow,
    testing::Values(ShowCommand{"Normal", {}, xt::WmState::Normal, {}, true, createdFrame},
                    ShowCommand{"Minimized",
                                {"--minimized"},
                                xt::WmState::Iconic,
                                {"_NET_WM_STATE_HIDDEN"},
                                false,
                                std::nullopt},
                    ShowCommand{"Iconic",
                                {"-iconic"},
                                xt::WmState::Iconic,
                                {"_NET_WM_STATE_HIDDEN"},
                                false,
                                std::nullopt},
                    ShowCommand{"Maximized",
                                {"--maximized"},
                                xt::WmState::Normal,
                                {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"},
                                true,
                                screen}),
    [](const testing::TestParamInfo<ShowCommand>& p) { return p.param.name; });

class MainWindowClose : public MainWindow, public testing::WithParamInterface<xt::CloseRoute>
{};

// The timeout only keeps a hanging program from stalling the run; it is no speed check.
TEST_P(MainWindowClose, EndsTheProgramWithExitCodeZero)
{
    GetParam().close(display, window);
    EXPECT_EQ(app->waitExit(2s), xt::exited(0));
}

INSTANTIATE_TEST_SUITE_P(Routes, MainWindowClose, testing::ValuesIn(xt::closeRoutes()),
                         [](const testing::TestParamInfo<xt::CloseRoute>& p) {
                             return p.param.name;
                         });

TEST_F(MainWindow, WritesNoFileInARun)
{
    ASSERT_TRUE(screenShows(display, client(), whiteAroundButton));
    display.requestClose(window);
    ASSERT_EQ(app->waitExit(2s), xt::exited(0));
    EXPECT_EQ(session.userFiles(), std::vector<std::filesystem::path>{});
}

}  // namespace
}  // namespace e2e
