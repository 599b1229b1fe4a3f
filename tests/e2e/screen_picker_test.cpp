// Picking a colour from the screen, from the colour dialog's "Pick from Screen": on X11 by the
// program's own grab and loupe, through the real desktop portal with the bed's backend, and on
// sway through the portal with sway's own backend; without a session bus on both lanes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "fw/palette.h"
#include "support.h"
#include "xt/atspi.h"
#include "xt/cover_window.h"
#include "xt/portal.h"

namespace e2e {
namespace {

constexpr const char* dialogCaption = "Colour";
constexpr xt::Rgb black = 0x000000;
// The bed's own windows, well clear of the dialog: one colour on the left, another right.
constexpr xt::Rect leftHalf{800, 600, 50, 60};
constexpr xt::Rect rightHalf{850, 600, 50, 60};
constexpr xt::Rgb leftColour = 0x204060;
constexpr xt::Rgb rightColour = 0xA0C0E0;
constexpr int loupeSpan = 9;
constexpr int loupeZoom = 10;
constexpr int loupeOffset = 24;

// The grown dialog is painted once its last row and column are its background.
bool paintedToItsEdges(const xt::Image& dialog)
{
    const xt::Rgb background = dialog.pixel(0, 0);
    const int w = dialog.width();
    const int h = dialog.height();
    return !dialog.firstMismatch({0, h - 1, w, 1}, background) &&
           !dialog.firstMismatch({w - 1, 0, 1, h}, background);
}

enum class Start
{
    Mnemonic,
    Shortcut
};

const char* chordOf(Start s)
{
    return s == Start::Mnemonic ? "alt+p" : "ctrl+shift+p";
}

class ScreenPick : public OnX11<ProgramTest>
{
protected:
    xt::WindowId dialog = 0;
    double scale = 1;  // the toolkit's, QT_SCALE_FACTOR
    // What the program is expected to say on stderr, a part of each line in turn.
    std::vector<std::string> expectedErrors;
    // Set before the launch: the program then puts its objects on the accessibility bus.
    bool spoken = false;
    std::optional<xt::atspi::Client> atspi;

    void launchWith(const xt::Environment& env)
    {
        if (spoken) {
            session().startAccessibility();
            atspi.emplace(session());
        }
        app.emplace(session().start(program(), {}, env));
        window = display().findClient(caption);
        waitShown();
    }
    void launchWith(const std::string& name, const std::string& value)
    {
        xt::Environment env = session().environment();
        env[name] = value;
        launchWith(env);
    }

    [[nodiscard]] xt::Rect dialogClient() const { return display().clientRect(dialog); }

    // What the pick button tells a screen reader beside its name, as its tooltip says it.
    [[nodiscard]] std::string pickDescription() const
    {
        return xt::atspi::Client::application(app->pid())
            .find("push button", "Pick from Screen")
            .description();
    }
    // Waits until the pick button's description starts with `start`.
    [[nodiscard]] testing::AssertionResult pickDescribedAs(const std::string& start) const
    {
        std::string said;
        if (xt::atspi::Client::waitUntil([&] {
                said = pickDescription();
                return said.starts_with(start);
            })) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "the pick button says: " << said;
    }

    // Opens the dialog by its owner's button and its editor by the mnemonic, and waits until
    // the grown dialog is painted to its edges.
    void openExpanded()
    {
        const xt::Rect c = display().clientRect(window);
        display().click(c.x + static_cast<int>(std::lround(button.centre().x * scale)),
                        c.y + static_cast<int>(std::lround(button.centre().y * scale)));
        dialog = display().findClient(dialogCaption);
        ASSERT_TRUE(display().waitUntil([&] { return display().activeWindow() == dialog; }))
            << "the dialog did not take the focus";
        const int before = dialogClient().width;
        display().pressKeys("alt+d");
        ASSERT_TRUE(display().waitUntil([&] {
            if (dialogClient().width <= before) {
                return false;
            }
            return paintedToItsEdges(display().grab(dialogClient()));
        })) << "the dialog did not expand";
    }

    // The rectangles of the windows on the screen; a window may go while it is looked at.
    [[nodiscard]] std::vector<xt::Rect> topLevels() const
    {
        std::vector<xt::Rect> rects;
        for (const xt::WindowId w : display().viewableTopLevels()) {
            try {
                rects.push_back(display().topLevelGeometry(w));
            } catch (const xt::Error&) {
                continue;
            }
        }
        return rects;
    }

    // The loupe: a window of the program's beside the pointer, which it follows.
    [[nodiscard]] std::optional<xt::Rect> loupeAt(xt::Point pointer) const
    {
        for (const xt::Rect& r : topLevels()) {
            if (r.x == pointer.x + loupeOffset && r.y == pointer.y + loupeOffset &&
                r.width >= loupeSpan * loupeZoom) {
                return r;
            }
        }
        return std::nullopt;
    }

    // Starts a pick with the pointer at `at`; returns once the loupe is up and the program holds
    // the pointer and the keyboard. The grabs come before the loupe, and a test's grab must not
    // race the program's, so the loupe is waited for first.
    void startPick(xt::Point at, Start how = Start::Mnemonic) { startPick(at, chordOf(how)); }
    void startPick(xt::Point at, const std::string& chord)
    {
        display().moveMouse(at);
        display().pressKeys(chord);
        ASSERT_TRUE(display().waitUntil([&] { return loupeAt(at).has_value(); }))
            << "no loupe beside " << at;
        ASSERT_FALSE(display().canGrabInput()) << "the input is not grabbed";
    }

    // The pick is over: the loupe is gone and any client may grab the input again.
    void waitPickEnded() const
    {
        ASSERT_TRUE(display().waitUntil([&] {
            const std::vector<xt::Rect> rects = topLevels();
            return std::none_of(
                       rects.begin(), rects.end(),
                       [](const xt::Rect& r) { return r.width == loupeSpan * loupeZoom + 2; }) &&
                   display().canGrabInput();
        })) << "the loupe is still up, or the input still grabbed";
    }

    // The dialog shows a patch of the colour at least the size of the preview's new half.
    [[nodiscard]] testing::AssertionResult dialogShows(xt::Rgb colour) const
    {
        return screenShows(desktop(), dialogClient(), [colour](const xt::Image& image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    count += image.pixel(x, y) == colour ? 1 : 0;
                }
            }
            std::optional<std::string> complaint;
            if (count < 30 * 30) {
                complaint = std::to_string(count) + " pixels of " + xt::toHex(colour);
            }
            return complaint;
        });
    }

    // Accepts the dialog with Enter and checks what the main window is painted in.
    void acceptShows(xt::Rgb colour)
    {
        display().pressKey("Return");
        ASSERT_TRUE(display().waitUntil([&] { return !display().exists(dialog); }))
            << "the dialog did not close";
        EXPECT_TRUE(
            screenShows(desktop(), display().clientRect(window), filledAroundButton(colour)));
    }

    void TearDown() override
    {
        if (!app) {
            return;
        }
        EXPECT_EQ(app->out(), "");
        const std::vector<std::string> said = xt::lines(app->err());
        EXPECT_EQ(said.size(), expectedErrors.size()) << app->err();
        for (std::size_t i = 0; i < std::min(said.size(), expectedErrors.size()); ++i) {
            EXPECT_NE(said[i].find(expectedErrors[i]), std::string::npos) << said[i];
        }
    }
};

// ---- X11: the program's own grab and loupe.

class X11Pick : public ScreenPick
{
protected:
    std::optional<xt::CoverWindow> left;
    std::optional<xt::CoverWindow> right;

    void SetUp() override
    {
        ScreenPick::SetUp();
        left.emplace(display(), leftHalf, leftColour);
        right.emplace(display(), rightHalf, rightColour);
        left->show();
        right->show();
        launchWith(session().environment());
    }
};

class ClickPick : public X11Pick, public testing::WithParamInterface<Start>
{};

TEST_P(ClickPick, GivesTheColourUnderThePointerInTheFieldsAndToOk)
{
    openExpanded();
    startPick({810, 610}, GetParam());
    // Moved as a user moves it, the loupe follows.
    const xt::Point over = leftHalf.centre();
    display().moveMouse(over);
    ASSERT_TRUE(display().waitUntil([&] { return loupeAt(over).has_value(); }));
    display().click(over);
    waitPickEnded();
    EXPECT_TRUE(dialogShows(leftColour));
    acceptShows(leftColour);
}

INSTANTIATE_TEST_SUITE_P(Starts, ClickPick, testing::Values(Start::Mnemonic, Start::Shortcut),
                         [](const testing::TestParamInfo<Start>& p) {
                             return p.param == Start::Mnemonic ? "Mnemonic" : "Shortcut";
                         });

struct FocusBefore
{
    const char* name;
    std::vector<std::string> keys;  // after the editor opened, with the focus in its field
    const char* start;
    friend void PrintTo(const FocusBefore& f, std::ostream* os) { *os << f.name; }
};

class FocusedPick : public X11Pick, public testing::WithParamInterface<FocusBefore>
{};

// Enter after a pick accepts the picked colour, not what had the focus as the pick began.
TEST_P(FocusedPick, EnterAfterThePickAcceptsThePickedColour)
{
    const FocusBefore& f = GetParam();
    openExpanded();
    for (const std::string& k : f.keys) {
        display().pressKeys(k);
    }
    startPick(leftHalf.centre(), f.start);
    display().click(leftHalf.centre());
    waitPickEnded();
    EXPECT_TRUE(dialogShows(leftColour));
    acceptShows(leftColour);
}

INSTANTIATE_TEST_SUITE_P(
    Focus, FocusedPick,
    testing::Values(
        // Alt+B goes to the selected swatch, Right picks the next one and keeps the focus there.
        FocusBefore{"OnASwatch", {"alt+b", "Right"}, "ctrl+shift+p"},
        // From the field past the bar, the six numbers and the text: the pick button, which Space
        // presses as a click does, leaving the focus on it.
        FocusBefore{"OnThePickButton", std::vector<std::string>(9, "Tab"), "space"}),
    [](const testing::TestParamInfo<FocusBefore>& p) { return p.param.name; });

struct KeyStep
{
    const char* name;
    int startX;
    std::vector<std::string> keys;
    xt::Rgb expected;
    friend void PrintTo(const KeyStep& s, std::ostream* os) { *os << s.name; }
};

class KeyPick : public X11Pick, public testing::WithParamInterface<KeyStep>
{};

// The pointer starts one step short of the edge between the two colours; the keys take it over.
TEST_P(KeyPick, ArrowsMoveByOneDevicePixelShiftByTenEnterPicks)
{
    const KeyStep& s = GetParam();
    openExpanded();
    startPick({s.startX, 630});
    for (const std::string& k : s.keys) {
        display().pressKeys(k);
    }
    display().pressKey("Return");
    waitPickEnded();
    EXPECT_TRUE(dialogShows(s.expected));
    acceptShows(s.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, KeyPick,
    testing::Values(KeyStep{"Right", 849, {"Right"}, rightColour},
                    KeyStep{"Left", 850, {"Left"}, leftColour},
                    KeyStep{"RightThenBack", 849, {"Right", "Left"}, leftColour},
                    KeyStep{"ShiftRight", 840, {"shift+Right"}, rightColour},
                    KeyStep{"ShiftLeft", 859, {"shift+Left"}, leftColour},
                    KeyStep{"NoStep", 849, {}, leftColour},
                    KeyStep{"DownStaysInTheColumn", 850, {"shift+Down", "Down"}, rightColour}),
    [](const testing::TestParamInfo<KeyStep>& p) { return p.param.name; });

TEST_F(X11Pick, LoupeShowsThePixelsAroundThePointerMagnified)
{
    openExpanded();
    // The last pixel of the left colour: four more of it to the left, four of the right one.
    const xt::Point at{849, 630};
    startPick(at);
    const xt::Rect loupe = *loupeAt(at);
    EXPECT_TRUE(screenShows(desktop(), loupe, [](const xt::Image& image) {
        std::optional<std::string> complaint;
        for (int row = 0; row < loupeSpan && !complaint; ++row) {
            for (int column = 0; column < loupeSpan && !complaint; ++column) {
                const xt::Rgb expected = column <= loupeSpan / 2 ? leftColour : rightColour;
                const xt::Point middle{1 + column * loupeZoom + loupeZoom / 2,
                                       1 + row * loupeZoom + loupeZoom / 2};
                // A whole square of the pixel's colour around the middle, but for the mark
                // on the centre one's edge.
                const xt::Rect square{middle.x - 3, middle.y - 3, 7, 7};
                const bool centre = row == loupeSpan / 2 && column == loupeSpan / 2;
                const auto m = image.firstMismatch(
                    centre ? xt::Rect{middle.x - 1, middle.y - 1, 3, 3} : square, expected);
                if (m) {
                    std::ostringstream os;
                    os << "square " << column << "," << row << ": " << *m;
                    complaint = os.str();
                }
            }
        }
        return complaint;
    }));
    display().pressKey("Escape");
    waitPickEnded();
}

TEST_F(X11Pick, TheProgramsOwnWindowsCountToo)
{
    openExpanded();
    const xt::Rect c = dialogClient();
    const xt::Rgb background = display().grab(c).pixel(2, c.height - 2);
    ASSERT_NE(background, black);
    startPick({c.x + 2, c.bottom() - 2});
    display().pressKey("Return");
    waitPickEnded();
    acceptShows(background);
}

enum class Cancel
{
    Escape,
    RightClick
};

class CancelledPick : public X11Pick, public testing::WithParamInterface<Cancel>
{};

TEST_P(CancelledPick, ChangesNothingAndLeavesTheDialogUp)
{
    openExpanded();
    startPick(leftHalf.centre());
    if (GetParam() == Cancel::Escape) {
        display().pressKey("Escape");
    } else {
        display().click(leftHalf.centre(), 3);
    }
    waitPickEnded();
    EXPECT_TRUE(display().mapped(dialog)) << "the cancel reached the dialog too";
    EXPECT_EQ(display().activeWindow(), dialog);
    // Black, as every opening starts.
    acceptShows(black);
}

INSTANTIATE_TEST_SUITE_P(Ways, CancelledPick, testing::Values(Cancel::Escape, Cancel::RightClick),
                         [](const testing::TestParamInfo<Cancel>& p) {
                             return p.param == Cancel::Escape ? "Escape" : "RightClick";
                         });

TEST_F(X11Pick, ClosingTheDialogUnderThePickReleasesTheGrab)
{
    openExpanded();
    startPick(leftHalf.centre());
    display().requestClose(dialog);
    ASSERT_TRUE(display().waitUntil([&] { return !display().exists(dialog); }));
    waitPickEnded();
    EXPECT_TRUE(screenShows(desktop(), display().clientRect(window), whiteAroundButton));
}

struct ScaledStep
{
    const char* name;
    const char* factor;
    int startX;
    std::vector<std::string> keys;
    xt::Rgb expected;
    friend void PrintTo(const ScaledStep& s, std::ostream* os) { *os << s.name; }
};

class ScaledPick : public ScreenPick, public testing::WithParamInterface<ScaledStep>
{};

// Scaled up, some device pixels lie between two of the toolkit's own: the edge here is at an odd
// one, which the pointer reaches and the pick takes exactly.
TEST_P(ScaledPick, TheDevicePixelUnderThePointerIsPicked)
{
    const ScaledStep& s = GetParam();
    constexpr xt::Rect left{1100, 940, 99, 60};
    constexpr xt::Rect right{1199, 940, 60, 60};
    xt::CoverWindow leftWindow(display(), left, leftColour);
    xt::CoverWindow rightWindow(display(), right, rightColour);
    leftWindow.show();
    rightWindow.show();
    scale = std::stod(s.factor);
    xt::Environment env = session().environment();
    env["QT_SCALE_FACTOR"] = s.factor;
    app.emplace(session().start(program(), {}, env));
    window = display().findClient(caption);
    ASSERT_TRUE(display().waitUntil([&] { return display().mapped(window); }));
    openExpanded();
    display().moveMouse(s.startX, 970);
    display().pressKeys("alt+p");
    const int loupeWidth = static_cast<int>(std::lround((loupeSpan * loupeZoom + 2) * scale));
    ASSERT_TRUE(display().waitUntil([&] {
        const std::vector<xt::Rect> rects = topLevels();
        return std::any_of(rects.begin(), rects.end(),
                           [&](const xt::Rect& r) { return std::abs(r.width - loupeWidth) <= 1; });
    })) << "no loupe";
    ASSERT_FALSE(display().canGrabInput()) << "the input is not grabbed";
    for (const std::string& k : s.keys) {
        display().pressKeys(k);
    }
    display().pressKey("Return");
    waitPickEnded();
    EXPECT_TRUE(dialogShows(s.expected));
    display().pressKey("Return");
    ASSERT_TRUE(display().waitUntil([&] { return !display().exists(dialog); }));
    const xt::Rect c = display().clientRect(window);
    EXPECT_TRUE(screenShows(desktop(), {c.right() - 20, c.bottom() - 20, 10, 10},
                            [&](const xt::Image& image) {
                                std::optional<std::string> complaint;
                                if (const auto m = image.firstMismatch(s.expected)) {
                                    std::ostringstream os;
                                    os << "the main window: " << *m;
                                    complaint = os.str();
                                }
                                return complaint;
                            }));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ScaledPick,
    testing::Values(ScaledStep{"OddPixel", "2", 1199, {}, rightColour},
                    ScaledStep{"RightOntoTheOddPixel", "2", 1198, {"Right"}, rightColour},
                    ScaledStep{"LeftOffTheOddPixel", "2", 1199, {"Left"}, leftColour},
                    ScaledStep{"OddPixelAtOneAndAHalf", "1.5", 1199, {}, rightColour},
                    ScaledStep{"RightAtOneAndAHalf", "1.5", 1198, {"Right"}, rightColour}),
    [](const testing::TestParamInfo<ScaledStep>& p) { return p.param.name; });

// ---- At the screen's edges: its last device pixels, and the loupe's cells beyond them.

struct EdgeCase
{
    const char* name;
    int width;  // the screen's, in device pixels
    int height;
    const char* factor;  // QT_SCALE_FACTOR
    // The pointer, from the screen's bottom-right pixel: (0, 0) is that pixel itself.
    int left;
    int up;
    friend void PrintTo(const EdgeCase& e, std::ostream* os) { *os << e.name; }
};

class EdgePick : public ScreenPick, public testing::WithParamInterface<EdgeCase>
{
protected:
    std::list<xt::CoverWindow> covers;

    [[nodiscard]] xt::SessionScreen screen() const override
    {
        return {.width = GetParam().width, .height = GetParam().height, .resources = {}};
    }

    // The bottom-right 16 x 16 pixels of the screen: its last row, its last two columns and its
    // corner pixel each a colour of their own, the rest one more.
    [[nodiscard]] static std::optional<xt::Rgb> colourAt(int x, int y)
    {
        const int w = GetParam().width;
        const int h = GetParam().height;
        if (x >= w || y >= h) {
            return std::nullopt;
        }
        if (x == w - 1 && y == h - 1) {
            return 0xF0E010;
        }
        if (y == h - 1) {
            return 0x30C040;
        }
        if (x == w - 1) {
            return 0xE02080;
        }
        if (x == w - 2) {
            return 0x2050F0;
        }
        return 0x806040;
    }
};

// Every device pixel of the screen can be picked, the last ones too, and the loupe shows those
// it holds; the cells past the screen's edge are drawn as no colour of the screen.
TEST_P(EdgePick, TheLastDevicePixelsArePickedAndShownAndCellsPastTheEdgeAreNoColour)
{
    const EdgeCase& e = GetParam();
    const int w = e.width;
    const int h = e.height;
    constexpr int area = 16;
    for (const xt::Rect& r :
         {xt::Rect{w - area, h - area, area - 2, area - 1}, xt::Rect{w - 2, h - area, 1, area - 1},
          xt::Rect{w - 1, h - area, 1, area - 1}, xt::Rect{w - area, h - 1, area - 1, 1},
          xt::Rect{w - 1, h - 1, 1, 1}}) {
        covers.emplace_back(display(), r, *colourAt(r.x, r.y)).show();
    }
    scale = std::stod(e.factor);
    xt::Environment env = session().environment();
    env["QT_SCALE_FACTOR"] = e.factor;
    app.emplace(session().start(program(), {}, env));
    window = display().findClient(caption);
    ASSERT_TRUE(display().waitUntil([&] { return display().mapped(window); }));
    openExpanded();
    const xt::Point at{w - 1 - e.left, h - 1 - e.up};
    display().moveMouse(at);
    display().pressKeys("alt+p");
    const int loupeWidth = static_cast<int>(std::lround((loupeSpan * loupeZoom + 2) * scale));
    std::optional<xt::Rect> loupe;
    ASSERT_TRUE(display().waitUntil([&] {
        for (const xt::Rect& r : topLevels()) {
            if (std::abs(r.width - loupeWidth) <= 1) {
                loupe = r;
            }
        }
        return loupe.has_value();
    })) << "no loupe";
    ASSERT_FALSE(display().canGrabInput()) << "the input is not grabbed";

    EXPECT_TRUE(screenShows(desktop(), *loupe, [&](const xt::Image& image) {
        std::optional<std::string> complaint;
        constexpr int half = loupeSpan / 2;
        const auto device = [&](int units) { return static_cast<int>(std::lround(units * scale)); };
        for (int row = 0; row < loupeSpan && !complaint; ++row) {
            for (int column = 0; column < loupeSpan && !complaint; ++column) {
                const xt::Point middle{device(1 + column * loupeZoom + loupeZoom / 2),
                                       device(1 + row * loupeZoom + loupeZoom / 2)};
                const bool centre = row == half && column == half;
                // The centre's mark comes near its middle when scaled.
                const int reach = centre ? 0 : 3;
                const xt::Rect square{middle.x - reach, middle.y - reach, 2 * reach + 1,
                                      2 * reach + 1};
                const std::optional<xt::Rgb> expected =
                    colourAt(at.x + column - half, at.y + row - half);
                std::ostringstream os;
                if (expected) {
                    if (const auto m = image.firstMismatch(square, *expected)) {
                        os << "cell " << column << "," << row << ": " << *m;
                    }
                } else if (!image.firstMismatch(square, image.pixel(square.x, square.y))) {
                    os << "cell " << column << "," << row << ", past the edge, is one colour, "
                       << xt::toHex(image.pixel(square.x, square.y));
                }
                if (!os.str().empty()) {
                    complaint = os.str();
                }
            }
        }
        return complaint;
    }));

    display().pressKey("Return");
    waitPickEnded();
    const xt::Rgb picked = *colourAt(at.x, at.y);
    EXPECT_TRUE(dialogShows(picked));
    display().pressKey("Return");
    ASSERT_TRUE(display().waitUntil([&] { return !display().exists(dialog); }));
    const xt::Rect c = display().clientRect(window);
    EXPECT_TRUE(screenShows(desktop(), {c.right() - 20, c.bottom() - 20, 10, 10},
                            [&](const xt::Image& image) {
                                std::optional<std::string> complaint;
                                if (const auto m = image.firstMismatch(picked)) {
                                    std::ostringstream os;
                                    os << "the main window: " << *m;
                                    complaint = os.str();
                                }
                                return complaint;
                            }));
}

INSTANTIATE_TEST_SUITE_P(
    Edges, EdgePick,
    testing::Values(EdgeCase{"CornerAtOne", 1280, 1024, "1", 0, 0},
                    EdgeCase{"LastColumnAtOneAndAQuarter", 1366, 768, "1.25", 0, 7},
                    EdgeCase{"CornerAtOneAndAQuarter", 1366, 768, "1.25", 0, 0},
                    EdgeCase{"LastRowAtOneAndAHalf", 1280, 1024, "1.5", 8, 0},
                    // The loupe's last rows: the screen's last one, then none.
                    EdgeCase{"Row1019AtOneAndAHalf", 1280, 1024, "1.5", 8, 4},
                    EdgeCase{"Row1021AtOneAndAHalf", 1280, 1024, "1.5", 8, 2},
                    EdgeCase{"Row1022AtOneAndAHalf", 1280, 1024, "1.5", 8, 1},
                    // Two device pixels past the last whole unit each way; big enough for the
                    // grown dialog.
                    EdgeCase{"LastColumnAtThree", 2300, 2048, "3", 0, 7},
                    EdgeCase{"SecondLastColumnAtThree", 2300, 2048, "3", 1, 7},
                    EdgeCase{"LastRowAtThree", 2300, 2048, "3", 8, 0}),
    [](const testing::TestParamInfo<EdgeCase>& p) { return p.param.name; });

class HeldInput : public X11Pick
{
protected:
    HeldInput() { spoken = true; }
};

TEST_F(HeldInput, APointerHeldByAnotherProgramEndsThePickAtOnceAndSaysSo)
{
    openExpanded();
    display().moveMouse(leftHalf.centre());
    ASSERT_TRUE(display().grabPointer());
    display().pressKeys("alt+p");
    const bool said = display().waitUntil(
        [&] { return app->err().find("cannot pick from the screen") != std::string::npos; });
    display().releasePointer();
    ASSERT_TRUE(said) << "no word of the failed grab";
    expectedErrors = {"another program holds the pointer or the keyboard"};
    waitPickEnded();
    // In the dialog too, until the next pick.
    EXPECT_TRUE(pickDescribedAs("Another program holds the pointer or the keyboard"));
    acceptShows(black);
}

class TwoScreens : public X11Pick
{
protected:
    TwoScreens() { spoken = true; }
    [[nodiscard]] xt::SessionScreen screen() const override
    {
        return {.screens = 2, .resources = {}};
    }
};

// The program reads its own X screen only: the pointer going to another one ends the pick, and
// says why.
TEST_F(TwoScreens, ThePointerGoingToTheOtherScreenEndsThePickAndSaysWhy)
{
    openExpanded();
    startPick(leftHalf.centre());
    display().moveMouseToScreen(1, {400, 300});
    waitPickEnded();
    expectedErrors = {"the pointer went to another X screen"};
    EXPECT_TRUE(pickDescribedAs("The pointer went to another screen"));
    display().moveMouseToScreen(0, leftHalf.centre());
    acceptShows(black);
}

// ---- Through the desktop portal: the real frontend, the bed's backend behind it.

class PortalPick : public ScreenPick
{
protected:
    std::optional<xt::Portal> portal;

    // The portal first, so that the dialog finds it when it asks.
    void startWith(const std::vector<std::string>& answer)
    {
        portal.emplace(session(), answer);
        launchWith("COLOUR_DIALOG_PICKER", "portal");
    }

    // Presses the mnemonic until the backend has one more request than before. A press that
    // found the last pick still waiting for its answer withdraws it instead, and the frontend
    // passes that on; then the next press starts a new one.
    void requestPick()
    {
        const std::size_t before = portal->requests().size();
        for (int attempt = 0; attempt < 2; ++attempt) {
            const std::size_t closed = portal->closed();
            display().pressKeys("alt+p");
            ASSERT_TRUE(display().waitUntil([&] {
                return portal->requests().size() > before || portal->closed() > closed;
            })) << "neither a request nor a withdrawal reached the backend; the frontend said: "
                << portal->frontendErrors();
            if (portal->requests().size() > before) {
                return;
            }
        }
        FAIL() << "no new request after a withdrawal";
    }

    // Withdraws the waiting pick with the mnemonic, and waits until the frontend has passed it
    // on.
    void withdrawPick()
    {
        const std::size_t closed = portal->closed();
        display().pressKeys("alt+p");
        ASSERT_TRUE(display().waitUntil([&] { return portal->closed() > closed; }))
            << "the withdrawal did not reach the backend";
    }

    // A second request can start only once the first has ended, however it ended. The backend
    // leaves it unanswered, and it is withdrawn again.
    void waitFirstPickEnded()
    {
        requestPick();
        withdrawPick();
    }
};

struct PortalAnswer
{
    const char* name;
    std::vector<std::string> backend;
    std::optional<xt::Rgb> colour;  // nullopt: nothing changes
    std::vector<std::string> errors;
    friend void PrintTo(const PortalAnswer& a, std::ostream* os) { *os << a.name; }
};

class PortalAnswers : public PortalPick, public testing::WithParamInterface<PortalAnswer>
{};

TEST_P(PortalAnswers, OnlyThreeFractionsFromThePortalItselfChangeTheColour)
{
    const PortalAnswer& a = GetParam();
    startWith(a.backend);
    openExpanded();
    requestPick();
    // The request names the dialog as the window the desktop's picker belongs to.
    std::ostringstream parent;
    parent << "PickColor x11:" << std::hex << dialog;
    EXPECT_EQ(portal->requests().front(), parent.str());
    if (a.colour) {
        EXPECT_TRUE(dialogShows(*a.colour));
    }
    waitFirstPickEnded();
    expectedErrors = a.errors;
    acceptShows(a.colour.value_or(black));
}

const std::string refused = "refused the desktop's colour";

INSTANTIATE_TEST_SUITE_P(
    Answers, PortalAnswers,
    testing::Values(
        PortalAnswer{"Colour", {"colour:0.2,0.4,0.6"}, 0x336699, {}},
        PortalAnswer{"Edges", {"colour:0,1,0.5"}, 0x00FF80, {}},
        // 0.0019608 x 255 is just above a half, 0.0019 x 255 below; 0.99804 x 255 rounds up.
        PortalAnswer{"Rounding", {"colour:0.0019608,0.0019,0.99804"}, 0x0100FF, {}},
        PortalAnswer{"Cancelled", {"cancel"}, std::nullopt, {}},
        PortalAnswer{"Failed", {"fail"}, std::nullopt, {"without a colour (response 2)"}},
        PortalAnswer{"NaN", {"colour:nan,0.5,0.5"}, std::nullopt, {refused}},
        PortalAnswer{"Negative", {"colour:0.5,-0.1,0.5"}, std::nullopt, {refused}},
        PortalAnswer{"AboveOne", {"colour:0.5,0.5,1.5"}, std::nullopt, {refused}},
        PortalAnswer{"TwoNumbers", {"colour:0.5,0.5"}, std::nullopt, {refused}},
        PortalAnswer{"Strings", {"type:(sss)"}, std::nullopt, {refused}},
        PortalAnswer{"Text", {"type:s"}, std::nullopt, {refused}},
        PortalAnswer{"Array", {"type:ad"}, std::nullopt, {refused}},
        PortalAnswer{"NoColour", {"missing"}, std::nullopt, {refused}},
        PortalAnswer{"WrongReply", {"badreply"}, std::nullopt, {"without a colour (response 2)"}},
        PortalAnswer{"OtherSender",
                     {"colour:0.2,0.4,0.6", "--spoof"},
                     0x336699,
                     {"which is not the desktop portal"}}),
    [](const testing::TestParamInfo<PortalAnswer>& p) { return p.param.name; });

struct DesktopEnd
{
    const char* name;
    std::vector<std::string> backend;
    std::vector<std::string> errors;
    const char* said;  // how the pick button's description starts once the pick has ended
    friend void PrintTo(const DesktopEnd& e, std::ostream* os) { *os << e.name; }
};

class DesktopEnds : public PortalPick, public testing::WithParamInterface<DesktopEnd>
{
protected:
    DesktopEnds() { spoken = true; }
};

// The desktops' backends give up on a request after a while, KDE's with the user's cancel and
// GNOME's with an end of another kind, while their picker stays up: the colour stays, and what
// the answer tells is said, no more. Here the end comes sooner than a desktop's.
TEST_P(DesktopEnds, TheColourStaysAndTheDialogSaysOnlyWhatTheAnswerTells)
{
    const DesktopEnd& e = GetParam();
    startWith(e.backend);
    openExpanded();
    requestPick();
    // While the desktop's picker takes every key and click, Esc there is what cancels.
    EXPECT_TRUE(pickDescribedAs("Press Esc to cancel the pick"));
    EXPECT_TRUE(pickDescribedAs(e.said));
    expectedErrors = e.errors;
    waitFirstPickEnded();
    acceptShows(black);
}

const char* const plainly = "Pick a colour from anywhere on the screen";

INSTANTIATE_TEST_SUITE_P(
    Desktops, DesktopEnds,
    testing::Values(DesktopEnd{"AsKdeDoes", {"cancel", "--after", "2000"}, {}, plainly},
                    DesktopEnd{"AsGnomeDoes",
                               {"fail", "--after", "2000"},
                               {"ended the pick without a colour (response 2)"},
                               "The desktop ended the pick without a colour. Pick a colour"}),
    [](const testing::TestParamInfo<DesktopEnd>& p) { return p.param.name; });

TEST_F(PortalPick, WaitingForAnAnswerKeepsTheDialogAliveAndTheUserCanStopIt)
{
    startWith({"silent"});
    openExpanded();
    requestPick();
    // Still painting: uncovered, it shows itself again, not the cover.
    const xt::Rect c = dialogClient();
    const xt::Rgb background = display().grab(c).pixel(0, 0);
    {
        xt::CoverWindow cover(display(), c, 0x123456);
        cover.show();
        cover.hide();
    }
    EXPECT_TRUE(screenShows(desktop(), {c.x, c.y, 4, 4}, [background](const xt::Image& image) {
        std::optional<std::string> complaint;
        if (const auto m = image.firstMismatch(background)) {
            std::ostringstream os;
            os << *m;
            complaint = os.str();
        }
        return complaint;
    }));
    // The mnemonic again stops waiting; then a new pick can start, and be stopped too.
    withdrawPick();
    waitFirstPickEnded();
    acceptShows(black);
}

TEST_F(PortalPick, APortalWithoutAPickerLeavesTheButtonDisabled)
{
    startWith({});
    openExpanded();
    display().pressKeys("alt+p");
    display().pressKeys("ctrl+shift+p");
    // Had either started a pick, the frontend would have refused it, and the program said so.
    acceptShows(black);
}

// ---- A desktop's own portal backend, where it runs headless: sway's, which picks with slurp.

// A basic colour of the dialog's on the screen, and a pixel of it, that xdg-desktop-portal-wlr
// 0.7.0 reads back: it takes a first byte of 9 to 13 or 32 for the space after the PPM header.
std::optional<std::pair<xt::Rgb, xt::Point>> swatchOnScreen(const xt::Image& dialog,
                                                            xt::Point origin)
{
    for (const COLORREF c : fw::colour::basicColours()) {
        const xt::Rgb rgb = (static_cast<xt::Rgb>(GetRValue(c)) << 16U) |
                            (static_cast<xt::Rgb>(GetGValue(c)) << 8U) | GetBValue(c);
        const unsigned red = GetRValue(c);
        if (rgb == 0 || rgb == 0xFFFFFF || (red >= 9 && red <= 13) || red == 32) {
            continue;
        }
        for (int y = 0; y < dialog.height(); ++y) {
            for (int x = 0; x < dialog.width(); ++x) {
                if (dialog.pixel(x, y) == rgb) {
                    return std::pair{rgb, xt::Point{origin.x + x + 4, origin.y + y + 4}};
                }
            }
        }
    }
    return std::nullopt;
}

enum class InPicker
{
    Click,
    Escape
};

struct DesktopPick
{
    const char* name;
    xt::Lanes lanes;
    InPicker what;
    const char* said;  // the program's stderr
    friend void PrintTo(const DesktopPick& c, std::ostream* os) { *os << c.name; }
};

class DesktopsOwnPortal : public LaneTest<DesktopPick>
{
protected:
    void TearDown() override
    {
        if (app) {
            EXPECT_EQ(app->out(), "");
            EXPECT_EQ(app->err(), param().said);
        }
    }
};

// The user chooses the point in the desktop's own picker, or cancels there: slurp on sway,
// GNOME Shell's. xdg-desktop-portal-wlr answers a cancel as it answers a failure, which is all
// the program can say of it; GNOME's answers it as a cancel.
TEST_P(DesktopsOwnPortal, APointChosenInTheDesktopsPickerIsPickedAndEscThereChangesNothing)
{
    xt::Portal portal(desktop().environment(), lane() == xt::Lane::Gnome
                                                   ? xt::Portal::Desktop::Gnome
                                                   : xt::Portal::Desktop::Wlroots);
    launch();
    waitShown();
    const xt::WindowId dialog = driver->openDialog();
    // The editor opens to the right of the swatches. The GNOME lane goes on listing the dialog
    // at the size it opened with, so it is the pixels there that show the editor open.
    const xt::Rect opened = desktop().clientRect(dialog);
    const xt::Rect c{opened.x, opened.y,
                     std::min(opened.width * 3, desktop().screenRect().width - opened.x),
                     opened.height};
    // Beside it, not on it: the button pressed by its mnemonic looks pressed before the editor
    // opens, and keys sent meanwhile would go to the editor's hidden controls.
    const xt::Rect beside{opened.right(), opened.y, c.width - opened.width, opened.height};
    const xt::Image collapsed = desktop().grab(beside);
    desktop().pressKeys("alt+d");
    ASSERT_TRUE(desktop().waitUntil([&] { return desktop().grab(beside) != collapsed; }))
        << "the editor did not open";
    const auto swatch = swatchOnScreen(desktop().grab(c), {c.x, c.y});
    ASSERT_TRUE(swatch) << "no basic colour on the screen";
    const auto [colour, at] = *swatch;
    // slurp dims the whole output while it waits for the point, GNOME Shell's picker shows the
    // colour under the pointer beside it: either way the pixels around the pointer change.
    desktop().moveMouse(at);
    const xt::Rect around{at.x - 20, at.y - 20, 41, 41};
    const xt::Image before = desktop().grab(around);
    desktop().pressKeys("alt+p");
    ASSERT_TRUE(desktop().waitUntil([&] { return desktop().grab(around) != before; }))
        << "the desktop's picker did not come up: " << portal.frontendErrors();
    if (param().what == InPicker::Click) {
        desktop().click(at);
        EXPECT_TRUE(screenShows(desktop(), c, [colour = colour](const xt::Image& image) {
            std::optional<std::string> complaint;
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    count += image.pixel(x, y) == colour ? 1 : 0;
                }
            }
            if (count < 30 * 30) {
                complaint = std::to_string(count) + " pixels of " + xt::toHex(colour);
            }
            return complaint;
        })) << portal.frontendErrors();
    } else {
        desktop().pressKey("Escape");
        // Once the pick has ended, the button reads as it did.
        ASSERT_TRUE(desktop().waitUntil([&] {
            return std::string(param().said).empty() ||
                   app->err().find("(response 2)") != std::string::npos;
        })) << "the program said: "
            << app->err();
        ASSERT_TRUE(desktop().waitUntil([&] { return desktop().grab(around) == before; }))
            << "the desktop's picker stayed up";
    }
    driver->answer(dialog, "Return");
    driver->expectFill(param().what == InPicker::Click ? colour : black);
}

const char* const endedWithoutAColour =
    "colour-dialog: the desktop ended the pick without a colour (response 2)\n";

INSTANTIATE_TEST_SUITE_P(Pickers, DesktopsOwnPortal,
                         testing::ValuesIn(onLanes(std::vector<DesktopPick>{
                             {"Click", {xt::Lane::Wayland, xt::Lane::Gnome}, InPicker::Click, ""},
                             {"Escape", {xt::Lane::Wayland}, InPicker::Escape, endedWithoutAColour},
                             {"Escape", {xt::Lane::Gnome}, InPicker::Escape, ""}})),
                         laneCaseName<DesktopPick>);

// ---- Without a session bus the portal cannot be asked, on either lane.

class WithoutABus : public LaneTest<Scenario>
{};

TEST_P(WithoutABus, ThePickButtonIsDisabledAndTheShortcutStartsNothing)
{
    xt::Environment env = desktop().environment();
    env.erase("DBUS_SESSION_BUS_ADDRESS");
    if (lane() == xt::Lane::X11) {
        env["COLOUR_DIALOG_PICKER"] = "portal";
    }
    app.emplace(desktop().start(program(), {}, env));
    window = desktop().findClient(caption);
    driver.emplace(desktop(), window);
    waitShown();
    const xt::WindowId dialog = driver->openDialog();
    driver->expand(dialog);
    const xt::Rect c = desktop().clientRect(dialog);
    ASSERT_TRUE(desktop().waitUntil([&] { return paintedToItsEdges(desktop().grab(c)); }));
    const xt::Image before = desktop().grab(c);
    desktop().pressKeys("alt+p");
    desktop().pressKeys("ctrl+shift+p");
    // Tab moves the focus from the hue and saturation field at the top to the luminance bar
    // beside it; once that shows, the keys before it have been dealt with too.
    desktop().pressKey("Tab");
    ASSERT_TRUE(desktop().waitUntil([&] { return desktop().grab(c) != before; }));
    // The pick button, in the lowest third, still reads and looks as it did.
    const xt::Image after = desktop().grab(c);
    for (int y = c.height * 2 / 3; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << "changed at " << x << "," << y;
        }
    }
    driver->answer(dialog, "Return");
    driver->expectFill(black);
}

INSTANTIATE_TEST_SUITE_P(Lanes, WithoutABus, testing::ValuesIn(lanes(xt::allLanes)), laneName);

}  // namespace
}  // namespace e2e
