// The program at other scales, screen sizes and directions than the desktop the other tests
// run on: each case sets up the screen and the toolkit's environment it needs, and the program's
// figures, in its own units, must come out that many device pixels on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "fw/colour_model.h"
#include "support.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// Every case names the lanes it holds on (2 on Wayland is sway's output scale). The screen sizes
// and X resources are the X session's, so this fixture runs the cases' X11 lane.
using xt::Lane;

struct Desktop
{
    const char* name;
    double scale;                                // device pixels per unit of the program's
    std::map<std::string, std::string> toolkit;  // variables for the program's run
    xt::SessionScreen screen;
    std::vector<std::string> args;
    std::vector<Lane> lanes{Lane::X11};
    friend void PrintTo(const Desktop& d, std::ostream* os) { *os << d.name; }
};

constexpr xt::Rgb red = 0xFF0000;

// A rectangle of the program's units in device pixels: each edge scaled and rounded.
xt::Rect scaled(const xt::Rect& r, double scale)
{
    const auto at = [scale](int edge) { return static_cast<int>(std::lround(edge * scale)); };
    return xt::Rect::fromEdges(at(r.x), at(r.y), at(r.right()), at(r.bottom()));
}

// Each edge within `slack` device pixels of where it should be.
testing::AssertionResult near(const xt::Rect& actual, const xt::Rect& expected, int slack)
{
    if (std::abs(actual.x - expected.x) <= slack && std::abs(actual.y - expected.y) <= slack &&
        std::abs(actual.right() - expected.right()) <= slack &&
        std::abs(actual.bottom() - expected.bottom()) <= slack) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << actual << " is not within " << slack << " px of " << expected;
}

// Whole units put an edge only on every scale-th device pixel: with the window manager's
// one-pixel border the frame's edges land a pixel off at 2 too, and anywhere at 1.5.
int slackAt(double scale)
{
    return scale == 1.0 ? 0 : 1;
}

class ScaledDesktop : public testing::TestWithParam<Desktop>
{
protected:
    std::optional<xt::Session> session;
    std::optional<xt::Display> display;
    std::unique_ptr<xt::Desktop> desktop;  // over `display`, for the screen checks
    std::optional<xt::Process> app;
    xt::WindowId window = 0;
    xt::WindowId dialog = 0;

    void SetUp() override
    {
        const std::vector<Lane>& lanes = GetParam().lanes;
        if (std::find(lanes.begin(), lanes.end(), Lane::X11) == lanes.end()) {
            GTEST_SKIP() << "a case for the Wayland lane only";
        }
        session.emplace(GetParam().screen);
        display.emplace(session->displayName());
        desktop = xt::desktopOver(*session, *display);
        xt::Environment env = session->environment();
        for (const auto& [name, value] : GetParam().toolkit) {
            env[name] = value;
        }
        app.emplace(session->start(program(), GetParam().args, env));
        window = display->findClient(caption);
        ASSERT_TRUE(display->waitUntil(
            [&] { return display->mapped(window) && display->frameExtents(window).has_value(); }));
    }

    void TearDown() override
    {
        if (app) {
            EXPECT_EQ(app->out(), "");
            EXPECT_EQ(app->err(), "");
        }
    }

    [[nodiscard]] static double scale() { return GetParam().scale; }
    [[nodiscard]] xt::Rect client() const { return display->clientRect(window); }

    void openDialog()
    {
        const xt::Rect b = scaled(button, scale());
        display->click(client().x + b.centre().x, client().y + b.centre().y);
        dialog = display->findClient("Colour");
        ASSERT_TRUE(display->waitUntil([&] {
            return display->mapped(dialog) && display->activeWindow() == dialog &&
                   display->frameExtents(dialog).has_value();
        })) << "the colour dialog did not come up";
    }

    // "Define Custom Colours >>" by its mnemonic; the dialog grows to the right.
    void expand()
    {
        const int before = display->clientRect(dialog).width;
        display->pressKeys("alt+d");
        ASSERT_TRUE(display->waitUntil([&] { return display->clientRect(dialog).width > before; }))
            << "the dialog did not expand";
    }

    // The main window's client, the button's pixels left out, all one colour.
    [[nodiscard]] testing::AssertionResult mainFilledWith(xt::Rgb colour) const
    {
        const xt::Rect b =
            scaled(button, scale()).intersected({0, 0, client().width, client().height});
        const xt::Rect grown = xt::Rect::fromEdges(b.x - 1, b.y - 1, b.right() + 1, b.bottom() + 1);
        return screenShows(*desktop, client(), [colour, grown](const xt::Image& image) {
            std::optional<std::string> complaint;
            if (const auto m = image.firstMismatch(colour, grown)) {
                std::ostringstream os;
                os << "outside the button, " << *m;
                complaint = os.str();
            }
            return complaint;
        });
    }
};

// ---- The main window.

TEST_P(ScaledDesktop, FramesTheMainWindowAndItsButtonAtTheirRectanglesTimesTheScale)
{
    const int slack = slackAt(scale());
    EXPECT_TRUE(near(display->frameRect(window), scaled(createdFrame, scale()), slack));
    // White to the last device pixel but for the button, which stands where it should.
    const auto shown = [&](const xt::Image& image) -> std::optional<std::string> {
        const auto drawn = image.boundsOfAllBut(white);
        const xt::Rect expected = scaled(button, scale());
        if (!drawn) {
            return "no button";
        }
        if (!near(*drawn, expected, slack)) {
            std::ostringstream os;
            os << "the button's pixels fill " << *drawn << ", not " << expected;
            return os.str();
        }
        return std::nullopt;
    };
    EXPECT_TRUE(screenShows(*desktop, client(), shown));
    EXPECT_TRUE(mainFilledWith(white));
}

// Centred over the main window near the top of the screen, the dialog stops at the top.
TEST_P(ScaledDesktop, PushesTheDialogAgainstTheTopOfTheScreenNoFurther)
{
    openDialog();
    const xt::Rect frame = display->frameRect(dialog);
    EXPECT_GE(frame.y, 0);
    EXPECT_LE(frame.y, slackAt(scale())) << frame;
    EXPECT_TRUE(display->screenRect().contains(frame)) << frame;
    display->pressKey("Escape");
}

// The field's top left is pure red, the hue at 0 and saturation full, and from there the top
// row runs on through the hues; the red swatch is framed on the right instead.
std::optional<xt::Rect> findField(const xt::Image& image)
{
    for (int y = 1; y + 1 < image.height(); ++y) {
        for (int x = 1; x + 1 < image.width(); ++x) {
            const xt::Rgb edge = image.pixel(x - 1, y);
            if (image.pixel(x, y) != red || image.pixel(x, y - 1) != edge || edge == red) {
                continue;
            }
            int right = x;
            while (right < image.width() && image.pixel(right, y) != edge) {
                ++right;
            }
            int bottom = y;
            // Down the middle, clear of the ring in the bottom left corner.
            const int middle = (x + right) / 2;
            while (bottom < image.height() && image.pixel(middle, bottom) != edge) {
                ++bottom;
            }
            if (right - x > 100 && bottom - y > 100) {
                return xt::Rect::fromEdges(x, y, right, bottom);
            }
        }
    }
    return std::nullopt;
}

// The field is its 240 x 180 units at every scale, and a click on any device pixel of it gives
// the colour drawn there: the field is drawn at the middle luminance, so that is typed first.
TEST_P(ScaledDesktop, EveryFieldPointPicksTheColourUnderThePointer)
{
    // Corners, odd pixels and the middle, clear of the ring on the bottom row.
    const std::vector<std::pair<double, double>> points{
        {0.0, 0.0}, {1.0, 0.0}, {0.0, 0.5}, {0.5, 0.5}, {0.77, 0.3}, {1.0, 0.93}, {0.3, 0.61}};
    for (const auto& [fx, fy] : points) {
        SCOPED_TRACE(testing::Message() << "at " << fx << ", " << fy << " of the field");
        openDialog();
        // Off the dialog, so that no tooltip comes up where the click is to go.
        display->moveMouse(display->screenRect().right() - 1, display->screenRect().bottom() - 1);
        expand();
        display->pressKeys("alt+l");
        display->typeText("120");
        std::optional<xt::Rect> field;
        xt::Image image;
        const xt::Rect area = display->clientRect(dialog);
        // Until the field shows the luminance typed: at 120 no point of it is white.
        ASSERT_TRUE(display->waitUntil([&] {
            image = display->grab(area);
            field = findField(image);
            return field.has_value() &&
                   image.pixel(field->x + field->width / 2, field->y + field->height / 2) != white;
        })) << "no field at that luminance in the dialog";
        // Whole: 240 x 180 units, not a row fewer where the window came back short.
        EXPECT_EQ(field->width, std::lround(240 * scale()));
        EXPECT_EQ(field->height, std::lround(180 * scale()));
        const xt::Point at{field->x + static_cast<int>(fx * (field->width - 1)),
                           field->y + static_cast<int>(fy * (field->height - 1))};
        const xt::Rgb under = image.pixel(at);
        display->click(area.x + at.x, area.y + at.y);
        // The ring moves once the click has picked.
        const xt::Rect corner = *field;
        const xt::Image before = image.cropped(corner);
        ASSERT_TRUE(display->waitUntil([&] {
            const xt::Image now = display->grab(corner.translated(area.x, area.y));
            for (int y = 0; y < now.height(); ++y) {
                for (int x = 0; x < now.width(); ++x) {
                    if (now.pixel(x, y) != before.pixel(x, y)) {
                        return true;
                    }
                }
            }
            return false;
        })) << "the click did not pick";
        display->pressKey("Return");
        ASSERT_TRUE(display->waitUntil([&] { return !display->exists(dialog); }));
        EXPECT_TRUE(mainFilledWith(under)) << "under the pointer: " << xt::toHex(under);
    }
}

xt::SessionScreen screenOf(int width, int height, std::string resources = {})
{
    return {.width = width, .height = height, .resources = std::move(resources)};
}

INSTANTIATE_TEST_SUITE_P(
    Scales, ScaledDesktop,
    testing::Values(
        Desktop{"Scale2",
                2.0,
                {{"QT_SCALE_FACTOR", "2"}},
                screenOf(2560, 2048),
                {},
                {Lane::X11, Lane::Wayland}},
        Desktop{
            "Scale1_5", 1.5, {{"QT_SCALE_FACTOR", "1.5"}}, screenOf(1920, 1536), {}, {Lane::X11}},
        Desktop{"Scale1_25",
                1.25,
                {{"QT_SCALE_FACTOR", "1.25"}},
                screenOf(1600, 1280),
                {},
                {Lane::X11}},
        Desktop{"ScreenFactor2",
                2.0,
                {{"QT_SCREEN_SCALE_FACTORS", "2"}},
                screenOf(2560, 2048),
                {},
                {Lane::X11}},
        // Fonts at 192 dpi with scaling turned off: the program's own figures at scale 1.
        Desktop{"UnscaledWithFonts192",
                1.0,
                {{"QT_ENABLE_HIGHDPI_SCALING", "0"}},
                screenOf(1280, 1024, "Xft.dpi:\t192\n"),
                {},
                {Lane::X11}},
        Desktop{"XftDpi192", 2.0, {}, screenOf(2560, 2048, "Xft.dpi:\t192\n"), {}, {Lane::X11}}),
    [](const testing::TestParamInfo<Desktop>& p) { return std::string(p.param.name); });

// ---- Small screens.

class SmallScreen : public ScaledDesktop
{};

// Opened and then expanded, the dialog stays inside the work area, close box and all.
TEST_P(SmallScreen, KeepsTheDialogInsideTheWorkAreaWhenItOpensAndExpands)
{
    const std::vector<unsigned long> area = display->cardinals(display->root(), "_NET_WORKAREA");
    ASSERT_GE(area.size(), 4U);
    const xt::Rect work{static_cast<int>(area[0]), static_cast<int>(area[1]),
                        static_cast<int>(area[2]), static_cast<int>(area[3])};
    if (std::find(GetParam().args.begin(), GetParam().args.end(), "--maximized") !=
        GetParam().args.end()) {
        ASSERT_TRUE(display->waitUntil(
            [&] { return display->netWmState(window).contains("_NET_WM_STATE_MAXIMIZED_HORZ"); }));
    }
    openDialog();
    EXPECT_TRUE(work.contains(display->frameRect(dialog))) << display->frameRect(dialog);
    expand();
    ASSERT_TRUE(display->waitUntil([&] { return work.contains(display->frameRect(dialog)); }))
        << "the expanded dialog stands at " << display->frameRect(dialog) << " in " << work;
    display->pressKey("Escape");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SmallScreen,
    testing::Values(
        Desktop{"Small800x600", 1.0, {}, screenOf(800, 600), {}, {Lane::X11}},
        Desktop{"Small800x600Maximized", 1.0, {}, screenOf(800, 600), {"--maximized"}, {Lane::X11}},
        Desktop{"Small1024x600", 1.0, {}, screenOf(1024, 600), {}, {Lane::X11}},
        Desktop{"Small1024x600MaximizedLargeFonts",
                1.0,
                {},
                screenOf(1024, 600, "Xft.dpi:\t120\n"),
                {"--maximized"},
                {Lane::X11}}),
    [](const testing::TestParamInfo<Desktop>& p) { return std::string(p.param.name); });

// ---- Right to left.

class RightToLeft : public ScaledDesktop
{};

// The grid is mirrored, so from black at the right end of the last row, Left goes to the
// swatch on its left: the next one in the palette's order.
TEST_P(RightToLeft, ArrowKeysGoTheWayTheyPoint)
{
    openDialog();
    display->pressKey("Left");
    display->pressKey("Return");
    ASSERT_TRUE(display->waitUntil([&] { return !display->exists(dialog); }));
    const COLORREF next = fw::colour::basicColours().at(41);
    EXPECT_TRUE(mainFilledWith(static_cast<xt::Rgb>(GetRValue(next)) << 16U |
                               static_cast<xt::Rgb>(GetGValue(next)) << 8U | GetBValue(next)));
}

INSTANTIATE_TEST_SUITE_P(
    Directions, RightToLeft,
    testing::Values(Desktop{"Reverse", 1.0, {}, screenOf(1280, 1024), {"-reverse"}, {Lane::X11}}),
    [](const testing::TestParamInfo<Desktop>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace e2e
