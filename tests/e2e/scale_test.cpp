// The program at other scales, screen sizes and directions than the desktop the other tests
// run on: each case sets up the screen and the toolkit's environment it needs, and the program's
// figures, in its own units, must come out that many device pixels on the screen. On X11 the
// toolkit is told the scale; on Wayland the compositor's output has it, and tells the toolkit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "fw/colour_model.h"
#include "fw/picking_geometry.h"
#include "support.h"
#include "xt/sway_session.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

using xt::Lane;

// Every case names the lanes it holds on. On Wayland the screen is sway's output, its size in
// pixels and `scale` its scale; the X resources are the X session's alone.
struct Desktop
{
    const char* name;
    double scale;                                // device pixels per unit of the program's
    std::map<std::string, std::string> toolkit;  // variables for the program's run
    xt::SessionScreen screen;
    std::vector<std::string> args;
    xt::Lanes lanes = xt::x11Only;
    friend void PrintTo(const Desktop& d, std::ostream* os) { *os << d.name; }
};

// A table's cases on X11 alone, for what holds only there.
std::vector<OnLane<Desktop>> onX11(const std::vector<Desktop>& cases)
{
    std::vector<OnLane<Desktop>> x11;
    for (const OnLane<Desktop>& c : onLanes(cases)) {
        if (c.lane == Lane::X11) {
            x11.push_back(c);
        }
    }
    return x11;
}

constexpr xt::Rgb red = 0xFF0000;
constexpr xt::Rgb black = 0x000000;

xt::Rgb rgbOf(COLORREF c)
{
    return static_cast<xt::Rgb>(GetRValue(c)) << 16U | static_cast<xt::Rgb>(GetGValue(c)) << 8U |
           GetBValue(c);
}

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

class ScaledDesktop : public testing::TestWithParam<OnLane<Desktop>>
{
protected:
    std::optional<xt::Session> session;  // on the X11 lane
    std::optional<xt::Display> display;  // on the X11 lane
    std::unique_ptr<xt::Desktop> desktop;
    std::optional<xt::Process> app;
    xt::WindowId window = 0;
    xt::WindowId dialog = 0;

    [[nodiscard]] static const Desktop& param() { return GetParam().c; }
    [[nodiscard]] static Lane lane() { return GetParam().lane; }

    void SetUp() override
    {
        if (lane() == Lane::X11) {
            session.emplace(param().screen);
            display.emplace(session->displayName());
            desktop = xt::desktopOver(*session, *display);
        } else {
            desktop = xt::makeDesktop(xt::SwayScreen{param().screen.width, param().screen.height,
                                                     static_cast<int>(param().scale)});
        }
        xt::Environment env = desktop->environment();
        for (const auto& [name, value] : param().toolkit) {
            env[name] = value;
        }
        app.emplace(desktop->start(program(), param().args, env));
        window = desktop->findClient(caption);
        ASSERT_TRUE(desktop->waitUntil([&] { return desktop->mapped(window) && framed(window); }));
        // sway lists a window before the program has drawn it; drawn, it takes clicks.
        if (!display) {
            ASSERT_TRUE(mainFilledWith(white));
        }
    }

    // On X11 once the window manager has framed it; sway draws no frame.
    [[nodiscard]] bool framed(xt::WindowId w) const
    {
        return !display || display->frameExtents(w).has_value();
    }

    void TearDown() override
    {
        if (app) {
            EXPECT_EQ(app->out(), "");
            EXPECT_EQ(app->err(), "");
        }
    }

    [[nodiscard]] static double scale() { return param().scale; }
    [[nodiscard]] xt::Rect client() const { return desktop->clientRect(window); }

    void openDialog()
    {
        const xt::Rect b = scaled(button, scale());
        desktop->click({client().x + b.centre().x, client().y + b.centre().y});
        dialog = desktop->findClient(dialogCaption);
        ASSERT_TRUE(desktop->waitUntil([&] {
            return desktop->mapped(dialog) && desktop->activeWindow() == dialog && framed(dialog);
        })) << "the colour dialog did not come up";
    }

    // "Define Custom Colours >>" by its mnemonic; the dialog grows to the right. On Wayland the
    // compositor may hand the dialog the keys before the toolkit takes it for the active window,
    // and until then no mnemonic answers: the chord goes again until one does, as a user presses
    // a key again. Once open, it only takes the focus into the editor.
    void expand()
    {
        const int before = desktop->clientRect(dialog).width;
        const auto grown = [&] { return desktop->clientRect(dialog).width > before; };
        const auto deadline = std::chrono::steady_clock::now() + xt::defaultTimeout;
        do {
            desktop->pressKeys("alt+d");
        } while (!desktop->waitUntil(grown, 500ms) && std::chrono::steady_clock::now() < deadline);
        ASSERT_TRUE(grown()) << "the dialog did not expand";
    }

    // Answers the dialog with Enter, and waits until it is gone.
    void acceptDialog()
    {
        desktop->pressKey("Return");
        ASSERT_TRUE(desktop->waitUntil([&] { return !desktop->exists(dialog); }))
            << "the dialog is still up";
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

// What holds only where the program places its windows (a Wayland client cannot).
class ScaledX11Desktop : public ScaledDesktop
{};

// ---- The main window.

// On Wayland the compositor places the window, and sway draws no frame: its size is the client's.
TEST_P(ScaledDesktop, FramesTheMainWindowAndItsButtonAtTheirRectanglesTimesTheScale)
{
    const int slack = slackAt(scale());
    const xt::Rect outer = scaled(createdFrame, scale());
    const xt::Rect frame = desktop->frameRect(window);
    EXPECT_TRUE(near(display ? frame : frame.translated(outer.x - frame.x, outer.y - frame.y),
                     outer, slack));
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
TEST_P(ScaledX11Desktop, PushesTheDialogAgainstTheTopOfTheScreenNoFurther)
{
    openDialog();
    const xt::Rect frame = display->frameRect(dialog);
    EXPECT_GE(frame.y, 0);
    EXPECT_LE(frame.y, slackAt(scale())) << frame;
    EXPECT_TRUE(display->screenRect().contains(frame)) << frame;
    desktop->pressKey("Escape");
}

// Two grabs of the same area tell apart.
bool changed(const xt::Image& before, const xt::Image& now)
{
    for (int y = 0; y < now.height(); ++y) {
        for (int x = 0; x < now.width(); ++x) {
            if (now.pixel(x, y) != before.pixel(x, y)) {
                return true;
            }
        }
    }
    return false;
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
        desktop->moveMouse({desktop->screenRect().right() - 1, desktop->screenRect().bottom() - 1});
        expand();
        desktop->pressKeys("alt+l");
        desktop->typeText("120");
        std::optional<xt::Rect> field;
        xt::Image image;
        xt::Rect area;
        // Until the field shows the luminance typed: at 120 no point of it is white.
        ASSERT_TRUE(desktop->waitUntil([&] {
            area = desktop->clientRect(dialog);
            image = desktop->grab(area);
            field = findField(image);
            return field.has_value() &&
                   image.pixel(field->x + field->width / 2, field->y + field->height / 2) != white;
        })) << "no field at that luminance in the dialog";
        // Whole: 240 x 180 units, not a row fewer where the window came back short. With large
        // fonts the fields below it are wider, and the field widens with them.
        EXPECT_GE(field->width, std::lround(240 * scale()));
        EXPECT_EQ(field->height, std::lround(180 * scale()));
        const xt::Point at{field->x + static_cast<int>(fx * (field->width - 1)),
                           field->y + static_cast<int>(fy * (field->height - 1))};
        const xt::Rgb under = image.pixel(at);
        desktop->click({area.x + at.x, area.y + at.y});
        // The ring moves once the click has picked.
        const xt::Rect corner = *field;
        const xt::Image before = image.cropped(corner);
        ASSERT_TRUE(desktop->waitUntil([&] {
            return changed(before, desktop->grab(corner.translated(area.x, area.y)));
        })) << "the click did not pick";
        acceptDialog();
        EXPECT_TRUE(mainFilledWith(under)) << "under the pointer: " << xt::toHex(under);
    }
}

// Where the ring stands: at the colour the dialog opened with, black, on the field's bottom
// edge, or at a corner, once hue and saturation are typed.
struct RingAt
{
    const char* name;
    std::optional<std::pair<int, int>> typed;  // hue and saturation
    int hue;
    int sat;
};

// How a ray from `centre` crosses the ring: d for dark, l for light, a letter for each change.
// The dialog's background counts as neither: past the field's edge the ray meets only the
// background, its frame and the focus frame's dots, unless the ring reaches out there.
std::string crossing(const xt::Image& image, double cx, double cy, double angle, double scale)
{
    const xt::Rgb background = image.pixel(0, 0);
    std::string seen;
    // Half a pixel at a time, from inside the ring to past it.
    const int steps = static_cast<int>((9.5 - 2.5) * scale * 2);
    for (int i = 0; i <= steps; ++i) {
        const double r = 2.5 * scale + i * 0.5;
        const int x = static_cast<int>(std::floor(cx + r * std::cos(angle)));
        const int y = static_cast<int>(std::floor(cy - r * std::sin(angle)));
        if (!image.bounds().contains(xt::Point{x, y})) {
            break;
        }
        const xt::Rgb c = image.pixel(x, y);
        if (c == background) {
            continue;
        }
        const unsigned brightness = (((c >> 16U) & 0xFFU) + ((c >> 8U) & 0xFFU) + (c & 0xFFU)) / 3;
        const char kind = brightness > 200 ? 'l' : 'd';
        if (seen.empty() || seen.back() != kind) {
            seen += kind;
        }
    }
    return seen;
}

// The field marks the colour with a ring, white inside black, whole wherever it stands: at the
// field's edges and corners it reaches past the field, and every ray from its centre crosses
// its white and then its black.
TEST_P(ScaledDesktop, TheRingStandsWholeAtTheFieldsEdgesAndCorners)
{
    const std::vector<RingAt> places{{"opened on black", std::nullopt, 160, 0},
                                     {"bottom left corner", std::pair(0, 0), 0, 0},
                                     {"top right corner", std::pair(239, 240), 239, 240}};
    for (const RingAt& place : places) {
        SCOPED_TRACE(place.name);
        openDialog();
        desktop->moveMouse({desktop->screenRect().right() - 1, desktop->screenRect().bottom() - 1});
        expand();
        if (place.typed) {
            desktop->pressKeys("alt+h");
            desktop->typeText(std::to_string(place.typed->first));
            desktop->pressKeys("alt+s");
            desktop->typeText(std::to_string(place.typed->second));
        }
        std::vector<std::string> broken;
        ASSERT_TRUE(desktop->waitUntil([&] {
            const xt::Image image = desktop->grab(desktop->clientRect(dialog));
            const std::optional<xt::Rect> field = findField(image);
            if (!field) {
                broken = {"no field"};
                return false;
            }
            const double cx = field->x + fw::colour::xForHue(place.hue, field->width) + 0.5;
            const double cy = field->y + fw::colour::yForSat(place.sat, field->height) + 0.5;
            broken.clear();
            for (int step = 0; step < 8; ++step) {
                const std::string seen =
                    crossing(image, cx, cy, step * std::numbers::pi / 4, scale());
                if (seen.find("ld") == std::string::npos) {
                    broken.push_back(std::to_string(step * 45) + " degrees: " + seen);
                }
            }
            return broken.empty();
        })) << "rays that miss the ring: "
            << testing::PrintToString(broken);
        desktop->pressKey("Escape");
        ASSERT_TRUE(desktop->waitUntil([&] { return !desktop->exists(dialog); }));
    }
}

// The pixels of one colour in `image`, where they fill a rectangle and nothing outside it.
std::optional<xt::Rect> filledWith(const xt::Image& image, xt::Rgb colour)
{
    int left = image.width();
    int top = image.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return std::nullopt;
    }
    const xt::Rect r = xt::Rect::fromEdges(left, top, right + 1, bottom + 1);
    if (image.firstMismatch(r, colour)) {
        return std::nullopt;
    }
    return r;
}

struct SwatchEdge
{
    const char* name;
    COLORREF colour;  // a basic colour drawn nowhere else in the dialog
    bool last;        // the last device pixel of its colour, else the first
};

// A click on the first or the last device pixel of a swatch's colour picks that swatch: in the
// top row's first and last, and in the grid's middle, where the swatches' edges fall between
// device pixels at a fractional scale.
TEST_P(ScaledDesktop, EachSwatchEdgePixelPicksItsSwatch)
{
    const auto& basic = fw::colour::basicColours();
    const std::vector<SwatchEdge> edges{
        {"first swatch, first pixel", basic.at(0), false},
        {"first swatch, last pixel", basic.at(0), true},
        {"end of the first row, first pixel", basic.at(7), false},
        {"end of the first row, last pixel", basic.at(7), true},
        {"middle, first pixel", basic.at(19), false},
        {"middle, last pixel", basic.at(19), true},
    };
    for (const SwatchEdge& edge : edges) {
        SCOPED_TRACE(edge.name);
        const xt::Rgb colour = rgbOf(edge.colour);
        openDialog();
        // Off the dialog, so that no tooltip comes up over the swatches.
        desktop->moveMouse({desktop->screenRect().right() - 1, desktop->screenRect().bottom() - 1});
        std::optional<xt::Rect> swatch;
        xt::Rect area;
        ASSERT_TRUE(desktop->waitUntil([&] {
            area = desktop->clientRect(dialog);
            swatch = filledWith(desktop->grab(area), colour);
            return swatch.has_value();
        })) << "no swatch of "
            << xt::toHex(colour) << " alone in the dialog";
        const xt::Point at =
            edge.last ? xt::Point{swatch->right() - 1, swatch->bottom() - 1} : swatch->topLeft();
        // The selection's mark comes round the swatch once the click has picked it.
        const int margin = static_cast<int>(std::ceil(3 * scale()));
        const xt::Rect around =
            xt::Rect::fromEdges(swatch->x - margin, swatch->y - margin, swatch->right() + margin,
                                swatch->bottom() + margin)
                .translated(area.x, area.y);
        const xt::Image before = desktop->grab(around);
        desktop->click({area.x + at.x, area.y + at.y});
        ASSERT_TRUE(desktop->waitUntil([&] { return changed(before, desktop->grab(around)); }))
            << "the click did not pick";
        acceptDialog();
        EXPECT_TRUE(mainFilledWith(colour))
            << "clicked at " << at.x << ", " << at.y << " of " << *swatch;
    }
}

// The preview's new half: the pixels of `colour` in rows of at least `minRun`, which the
// luminance bar's rows, 20 units wide, are not.
std::optional<xt::Rect> previewHalf(const xt::Image& image, xt::Rgb colour, int minRun)
{
    std::optional<xt::Rect> half;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            int run = 0;
            while (x + run < image.width() && image.pixel(x + run, y) == colour) {
                ++run;
            }
            if (run >= minRun) {
                const xt::Rect row{x, y, run, 1};
                half = half ? xt::Rect::fromEdges(std::min(half->x, row.x), half->y,
                                                  std::max(half->right(), row.right()), y + 1)
                            : row;
            }
            x += run;
        }
    }
    return half;
}

// How many pixels of `edge` follow from `from` on in steps of `step`, and what comes after them.
std::pair<int, xt::Rgb> edgeRun(const xt::Image& image, xt::Point from, xt::Point step,
                                xt::Rgb edge)
{
    int n = 0;
    xt::Point p = from;
    while (image.bounds().contains(p) && image.pixel(p) == edge) {
        ++n;
        p = {p.x + step.x, p.y + step.y};
    }
    return {n, image.bounds().contains(p) ? image.pixel(p) : edge};
}

// The preview (the colour the dialog opened with beside the new one) has a frame of one scaled
// pixel on every side, in one colour, as the field's, the bar's and the swatches' are.
TEST_P(ScaledDesktop, FramesThePreviewOneScaledPixelWideOnEachSide)
{
    constexpr xt::Rgb typed = 0x3A6EA5;
    openDialog();
    desktop->moveMouse({desktop->screenRect().right() - 1, desktop->screenRect().bottom() - 1});
    expand();
    desktop->pressKeys("alt+x");
    desktop->typeText("#3A6EA5");
    desktop->pressKey("Tab");
    std::optional<xt::Rect> half;
    xt::Image image;
    ASSERT_TRUE(desktop->waitUntil([&] {
        image = desktop->grab(desktop->clientRect(dialog));
        half = previewHalf(image, typed, static_cast<int>(30 * scale()));
        return half.has_value();
    })) << "no preview of the typed colour";
    const int width = static_cast<int>(std::lround(scale()));
    const xt::Point middle = half->centre();
    const xt::Rgb edge = image.pixel(middle.x, half->y - 1);
    // Beside the new half, the original: black, as the dialog opened.
    const int originalWidth = edgeRun(image, {half->x - 1, middle.y}, {-1, 0}, black).first;
    struct Side
    {
        const char* name = nullptr;
        xt::Point from;
        xt::Point step;
    };
    const std::array<Side, 4> sides{
        Side{"top", {middle.x, half->y - 1}, {0, -1}},
        Side{"bottom", {middle.x, half->bottom()}, {0, 1}},
        Side{"new side", {half->right(), middle.y}, {1, 0}},
        Side{"original side", {half->x - 1 - originalWidth, middle.y}, {-1, 0}}};
    for (const auto& side : sides) {
        const auto [n, after] = edgeRun(image, side.from, side.step, edge);
        EXPECT_EQ(n, width) << side.name << " edge in " << xt::toHex(edge) << " at " << *half;
        EXPECT_NE(after, edge) << side.name;
    }
    EXPECT_GT(originalWidth, 0) << "no original half beside " << *half;
    desktop->pressKey("Escape");
}

xt::SessionScreen screenOf(int width, int height, std::string resources = {})
{
    return {.width = width, .height = height, .resources = std::move(resources)};
}

// On Wayland the scale is the output's (OutputScale2). The toolkit's own ways to scale, its
// variables and Xft.dpi, are X11's rows: on Wayland the toolkit takes the compositor's scale, and
// a variable on top of it would scale twice. sway at a fractional scale has no row: this
// toolkit draws for the next whole scale there and sway shrinks the picture, so no pixel on the
// screen is one the program drew.
const std::vector<Desktop> scales{
    Desktop{"Scale1", 1.0, {}, screenOf(1280, 1024), {}, xt::allLanes},
    Desktop{"Scale2", 2.0, {{"QT_SCALE_FACTOR", "2"}}, screenOf(2560, 2048), {}, xt::x11Only},
    Desktop{"OutputScale2", 2.0, {}, screenOf(2560, 2048), {}, xt::Lanes{Lane::Wayland}},
    Desktop{"Scale1_5", 1.5, {{"QT_SCALE_FACTOR", "1.5"}}, screenOf(1920, 1536), {}, xt::x11Only},
    Desktop{
        "Scale1_25", 1.25, {{"QT_SCALE_FACTOR", "1.25"}}, screenOf(1600, 1280), {}, xt::x11Only},
    Desktop{"ScreenFactor2",
            2.0,
            {{"QT_SCREEN_SCALE_FACTORS", "2"}},
            screenOf(2560, 2048),
            {},
            xt::x11Only},
    // Fonts at 192 dpi with scaling turned off: the program's own figures at scale 1.
    Desktop{"UnscaledWithFonts192",
            1.0,
            {{"QT_ENABLE_HIGHDPI_SCALING", "0"}},
            screenOf(1280, 1024, "Xft.dpi:\t192\n"),
            {},
            xt::x11Only},
    Desktop{"XftDpi192", 2.0, {}, screenOf(2560, 2048, "Xft.dpi:\t192\n"), {}, xt::x11Only}};

INSTANTIATE_TEST_SUITE_P(Scales, ScaledDesktop, testing::ValuesIn(onLanes(scales)),
                         laneCaseName<Desktop>);
INSTANTIATE_TEST_SUITE_P(Scales, ScaledX11Desktop, testing::ValuesIn(onX11(scales)),
                         laneCaseName<Desktop>);

// ---- Styles.

// The sRGB contrast of two colours, as the program measures its edges.
double contrast(xt::Rgb a, xt::Rgb b)
{
    const auto luminance = [](xt::Rgb c) {
        const auto linear = [](unsigned channel) {
            const double v = channel / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear((c >> 16U) & 0xFFU) + 0.7152 * linear((c >> 8U) & 0xFFU) +
               0.0722 * linear(c & 0xFFU);
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour of the edge left of `inside`, and of what lies left of the edge.
std::pair<xt::Rgb, xt::Rgb> edgeAndBehind(const xt::Image& image, xt::Point inside)
{
    const xt::Rgb edge = image.pixel(inside.x - 1, inside.y);
    int x = inside.x - 1;
    while (x > 0 && image.pixel(x, inside.y) == edge) {
        --x;
    }
    return {edge, image.pixel(x, inside.y)};
}

class Styled : public ScaledDesktop
{};

// The edges round the swatches and the field stand out from what the style paints behind
// them, by the least contrast for marks that are not text, whatever the style's palette says.
TEST_P(Styled, EdgesStandOutFromTheBackgroundTheStylePaints)
{
    const xt::Rgb middle = rgbOf(fw::colour::basicColours().at(19));
    openDialog();
    desktop->moveMouse({desktop->screenRect().right() - 1, desktop->screenRect().bottom() - 1});
    std::optional<xt::Rect> swatch;
    xt::Image image;
    ASSERT_TRUE(desktop->waitUntil([&] {
        image = desktop->grab(desktop->clientRect(dialog));
        swatch = filledWith(image, middle);
        return swatch.has_value();
    })) << "no swatch of "
        << xt::toHex(middle);
    const auto [swatchEdge, behindSwatch] = edgeAndBehind(image, {swatch->x, swatch->centre().y});
    EXPECT_GE(contrast(swatchEdge, behindSwatch), 3.0)
        << "swatch edge " << xt::toHex(swatchEdge) << " on " << xt::toHex(behindSwatch);

    expand();
    std::optional<xt::Rect> field;
    ASSERT_TRUE(desktop->waitUntil([&] {
        image = desktop->grab(desktop->clientRect(dialog));
        field = findField(image);
        return field.has_value();
    })) << "no field in the dialog";
    const auto [fieldEdge, behindField] = edgeAndBehind(image, {field->x, field->centre().y});
    EXPECT_GE(contrast(fieldEdge, behindField), 3.0)
        << "field edge " << xt::toHex(fieldEdge) << " on " << xt::toHex(behindField);
    desktop->pressKey("Escape");
}

INSTANTIATE_TEST_SUITE_P(
    Styles, Styled,
    testing::ValuesIn(onLanes(std::vector<Desktop>{
        {"Fusion", 1.0, {{"QT_STYLE_OVERRIDE", "Fusion"}}, screenOf(1280, 1024), {}, xt::allLanes},
        {"AdwaitaHighContrast",
         1.0,
         {{"QT_STYLE_OVERRIDE", "Adwaita-HighContrast"}},
         screenOf(1280, 1024),
         {},
         xt::allLanes},
        {"AdwaitaHighContrastInverse",
         1.0,
         {{"QT_STYLE_OVERRIDE", "Adwaita-HighContrastInverse"}},
         screenOf(1280, 1024),
         {},
         xt::x11Only},
        {"AdwaitaDark",
         1.0,
         {{"QT_STYLE_OVERRIDE", "Adwaita-Dark"}},
         screenOf(1280, 1024),
         {},
         xt::x11Only}})),
    laneCaseName<Desktop>);

// ---- Small screens.

class SmallScreen : public ScaledDesktop
{};

// Opened and then expanded, the dialog stays inside the work area, close box and all.
TEST_P(SmallScreen, KeepsTheDialogInsideTheWorkAreaWhenItOpensAndExpands)
{
    const std::vector<unsigned long> area = display->cardinals(display->root(), "_NET_WORKAREA");
    const std::vector<std::string>& args = param().args;
    ASSERT_GE(area.size(), 4U);
    const xt::Rect work{static_cast<int>(area[0]), static_cast<int>(area[1]),
                        static_cast<int>(area[2]), static_cast<int>(area[3])};
    if (std::find(args.begin(), args.end(), "--maximized") != args.end()) {
        ASSERT_TRUE(display->waitUntil(
            [&] { return display->netWmState(window).contains("_NET_WM_STATE_MAXIMIZED_HORZ"); }));
    }
    openDialog();
    EXPECT_TRUE(work.contains(display->frameRect(dialog))) << display->frameRect(dialog);
    expand();
    ASSERT_TRUE(display->waitUntil([&] { return work.contains(display->frameRect(dialog)); }))
        << "the expanded dialog stands at " << display->frameRect(dialog) << " in " << work;
    desktop->pressKey("Escape");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SmallScreen,
    testing::ValuesIn(onLanes(std::vector<Desktop>{
        {"Small800x600", 1.0, {}, screenOf(800, 600), {}, xt::x11Only},
        {"Small800x600Maximized", 1.0, {}, screenOf(800, 600), {"--maximized"}, xt::x11Only},
        {"Small1024x600", 1.0, {}, screenOf(1024, 600), {}, xt::x11Only},
        {"Small1024x600MaximizedLargeFonts",
         1.0,
         {},
         screenOf(1024, 600, "Xft.dpi:\t120\n"),
         {"--maximized"},
         xt::x11Only}})),
    laneCaseName<Desktop>);

// ---- Right to left.

class RightToLeft : public ScaledDesktop
{};

// The grid is mirrored, so from black at the right end of the last row, Left goes to the
// swatch on its left: the next one in the palette's order.
TEST_P(RightToLeft, ArrowKeysGoTheWayTheyPoint)
{
    openDialog();
    desktop->pressKey("Left");
    acceptDialog();
    EXPECT_TRUE(mainFilledWith(rgbOf(fw::colour::basicColours().at(41))));
}

// Mirrored, the editor opens on the left, so the dialog grows to the left: its right edge stays
// where it was, and the grids, OK and Cancel with it, as far as the work area leaves room.
TEST_P(RightToLeft, ExpandingGrowsTowardsTheLeftInsideTheWorkArea)
{
    const std::vector<unsigned long> area = display->cardinals(display->root(), "_NET_WORKAREA");
    ASSERT_GE(area.size(), 4U);
    const xt::Rect work{static_cast<int>(area[0]), static_cast<int>(area[1]),
                        static_cast<int>(area[2]), static_cast<int>(area[3])};
    openDialog();
    const xt::Rect before = display->frameRect(dialog);
    expand();
    xt::Rect after;
    ASSERT_TRUE(display->waitUntil([&] {
        after = display->frameRect(dialog);
        return after.x == std::max(work.x, before.right() - after.width);
    })) << before
        << " became " << after << " in " << work;
    EXPECT_EQ(after.y, before.y);
    EXPECT_TRUE(work.contains(after)) << after;
    desktop->pressKey("Escape");
}

INSTANTIATE_TEST_SUITE_P(
    Directions, RightToLeft,
    testing::ValuesIn(onLanes(std::vector<Desktop>{
        {"Reverse", 1.0, {}, screenOf(1280, 1024), {"-reverse"}, xt::x11Only},
        // The main window across the screen, the dialog in its middle: room to grow on the left.
        {"ReverseMaximized",
         1.0,
         {},
         screenOf(1280, 1024),
         {"-reverse", "--maximized"},
         xt::x11Only},
        {"ReverseSmall", 1.0, {}, screenOf(800, 600), {"-reverse"}, xt::x11Only}})),
    laneCaseName<Desktop>);

}  // namespace
}  // namespace e2e
