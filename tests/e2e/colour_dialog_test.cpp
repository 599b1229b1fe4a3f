// The colour dialog as a user meets it through the main window's button: opened, answered with
// the mouse and the keyboard, and read back from the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fw/colour_model.h"
#include "support.h"
#include "xt/atspi.h"
#include "xt/cover_window.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr xt::Rgb black = 0x000000;
constexpr xt::Rgb red = 0xFF0000;
constexpr xt::Rgb blue = 0x0000FF;
// Not a colour the program or the dialog paints, so its pixels show what was not repainted.
constexpr xt::Rgb coverColour = 0x123456;

constexpr xt::Rgb rgbOf(COLORREF c)
{
    return static_cast<xt::Rgb>(GetRValue(c)) << 16U | static_cast<xt::Rgb>(GetGValue(c)) << 8U |
           GetBValue(c);
}

xt::Rgb basicColour(int index)
{
    return rgbOf(fw::colour::basicColours().at(static_cast<std::size_t>(index)));
}

int basicIndexOf(xt::Rgb colour)
{
    const auto& all = fw::colour::basicColours();
    const auto* found =
        std::find_if(all.begin(), all.end(), [&](COLORREF c) { return rgbOf(c) == colour; });
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

const int blackIndex = basicIndexOf(black);

// The swatches as the dialog draws them: a rectangle of the colour inside a one-pixel frame of
// one other colour. They are found by their pixels, as the eye finds them, so that the tests
// rely on nothing of the layout but the order of the two grids.
struct Swatches
{
    std::vector<xt::Rect> basic;  // interiors in root coordinates, row by row
    std::vector<xt::Rect> custom;
};

// Rectangles of one colour at least 4x4, each framed by a ring of a single other colour.
std::vector<xt::Rect> framedBoxes(const xt::Image& image)
{
    std::vector<xt::Rect> boxes;
    for (int y = 1; y + 1 < image.height(); ++y) {
        for (int x = 1; x + 1 < image.width(); ++x) {
            const xt::Rgb ring = image.pixel(x - 1, y - 1);
            const xt::Rgb fill = image.pixel(x, y);
            if (fill == ring || image.pixel(x - 1, y) != ring || image.pixel(x, y - 1) != ring) {
                continue;
            }
            int width = 1;
            while (x + width + 1 < image.width() && image.pixel(x + width, y) == fill) {
                ++width;
            }
            int height = 1;
            while (y + height + 1 < image.height() && image.pixel(x, y + height) == fill) {
                ++height;
            }
            const xt::Rect box{x, y, width, height};
            if (width >= 4 && height >= 4 && !image.firstMismatch(box, fill) &&
                !image.firstMismatch({x - 1, y - 1, width + 2, height + 2}, ring, box)) {
                boxes.push_back(box);
            }
        }
    }
    return boxes;
}

// The 64 swatches of a dialog whose client area is `image`, taken at `origin`: the most common
// size of framed box, 6 rows of 8 basic ones above 2 rows of 8 custom ones.
std::optional<Swatches> findSwatches(const xt::Image& image, xt::Point origin, std::string& why)
{
    constexpr int total = fw::colour::BasicCount + fw::colour::CustomCount;
    std::map<std::pair<int, int>, std::vector<xt::Rect>> bySize;
    for (const xt::Rect& box : framedBoxes(image)) {
        bySize[{box.width, box.height}].push_back(box);
    }
    const auto most = std::max_element(
        bySize.begin(), bySize.end(),
        [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    if (most == bySize.end() || most->second.size() != total) {
        why = "found " + std::to_string(most == bySize.end() ? 0 : most->second.size()) +
              " swatches of one size, not " + std::to_string(total);
        return std::nullopt;
    }
    std::vector<xt::Rect> boxes = most->second;
    std::sort(boxes.begin(), boxes.end(), [](const xt::Rect& a, const xt::Rect& b) {
        return std::pair(a.y, a.x) < std::pair(b.y, b.x);
    });
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::size_t rowStart = i - i % fw::colour::BasicColumns;
        if (boxes[i].y != boxes[rowStart].y) {
            why =
                "the swatches do not stand in rows of " + std::to_string(fw::colour::BasicColumns);
            return std::nullopt;
        }
    }
    Swatches s;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        (i < fw::colour::BasicCount ? s.basic : s.custom)
            .push_back(boxes[i].translated(origin.x, origin.y));
    }
    return s;
}

xt::Rect bounding(const std::vector<xt::Rect>& rects)
{
    xt::Rect r = rects.front();
    for (const xt::Rect& o : rects) {
        r = xt::Rect::fromEdges(std::min(r.x, o.x), std::min(r.y, o.y),
                                std::max(r.right(), o.right()), std::max(r.bottom(), o.bottom()));
    }
    return r;
}

// Every pixel of the image is `colour`; a complaint starts with `where`.
ImageCheck filledWith(xt::Rgb colour, std::string where)
{
    return [colour, where = std::move(where)](const xt::Image& image) {
        std::optional<std::string> complaint;
        if (const auto m = image.firstMismatch(colour)) {
            std::ostringstream os;
            os << where << *m;
            complaint = os.str();
        }
        return complaint;
    };
}

enum class Opening
{
    Click,
    Space,  // on the button, which has the focus at start
    Enter   // anywhere in the window: the button is the default one
};

// Ways to close the dialog.
enum class Route
{
    OkButton,
    Enter,
    KeypadEnter,
    CancelButton,
    Escape,
    CloseBox,  // the window manager's, in the title bar
    CloseRequest,
    AltF4,
    // Through the accessibility bus, as a screen reader presses them.
    OkAction,
    CancelAction
};

constexpr bool throughTheBus(Route r)
{
    return r == Route::OkAction || r == Route::CancelAction;
}

class ColourDialog : public ProgramTest
{
protected:
    xt::WindowId dialog = 0;
    Swatches swatches;
    std::optional<xt::atspi::Client> atspi;  // for the cases that go through the bus

    // Whether the case needs the accessibility bus, started before the program.
    [[nodiscard]] virtual bool accessible() const { return false; }

    void SetUp() override
    {
        if (accessible()) {
            session.startAccessibility();
            atspi.emplace(session);
        }
        launch();
        waitShown();
        ASSERT_TRUE(screenShows(display, client(), whiteAroundButton));
    }

    [[nodiscard]] xt::Rect client() const { return display.clientRect(window); }
    [[nodiscard]] xt::Rect dialogClient() const { return display.clientRect(dialog); }

    // Opens the dialog and waits until it has the focus and shows its swatches.
    void open(Opening how = Opening::Click)
    {
        switch (how) {
            case Opening::Click:
                driver->clickButton();
                break;
            case Opening::Space:
                display.activate(window);
                display.pressKey("space");
                break;
            case Opening::Enter:
                display.activate(window);
                display.pressKey("Return");
                break;
        }
        dialog = driver->waitForDialog();
        waitForSwatches("the colour dialog did not come up");
    }

    void waitForSwatches(const std::string& what)
    {
        std::string why = "it is not the active window";
        const bool shown = display.waitUntil([&] {
            if (!display.mapped(dialog) || display.activeWindow() != dialog) {
                return false;
            }
            const xt::Rect area = dialogClient();
            const xt::Image image = display.grab(area);
            // Grown, the window shows what was behind it until the dialog paints it in one go.
            const xt::Rgb background = image.pixel(0, 0);
            const int w = image.width();
            const int h = image.height();
            if (image.firstMismatch({0, h - 1, w, 1}, background) ||
                image.firstMismatch({w - 1, 0, 1, h}, background)) {
                why = "it is not painted to its edges";
                return false;
            }
            const auto found = findSwatches(image, area.topLeft(), why);
            if (found) {
                swatches = *found;
            }
            return found.has_value();
        });
        if (!shown) {
            throw xt::Error(what + ": " + why);
        }
    }

    // Waits until the dialog's window is destroyed and no client of that caption is left.
    void waitClosed()
    {
        if (!display.waitUntil([&] {
                return !display.exists(dialog) && !display.clientByCaption(dialogCaption);
            })) {
            throw xt::Error("the colour dialog is still there");
        }
    }

    // "Define Custom Colours >>" by its mnemonic; the dialog grows to the right.
    void expand()
    {
        driver->expand(dialog);
        waitForSwatches("the expanded dialog");
    }

    // Reaches a field by its label's mnemonic and types into it.
    void typeInto(char mnemonic, const std::string& text) const
    {
        display.pressKeys(std::string("alt+") + mnemonic);
        display.typeText(text);
    }

    [[nodiscard]] testing::AssertionResult swatchShows(const xt::Rect& swatch, xt::Rgb colour) const
    {
        return screenShows(display, swatch, filledWith(colour, "the swatch's "));
    }

    // OK and Cancel share the bottom row of the swatches' column, OK on the left. Going up from
    // the bottom edge, the first pixel off the background is a button's lower edge.
    [[nodiscard]] xt::Point dialogButton(int quarter) const
    {
        const xt::Rect area = dialogClient();
        const xt::Image image = display.grab(area);
        const xt::Rect grid = bounding(swatches.basic);
        const int x = grid.x + grid.width * quarter / 4 - area.x;
        const xt::Rgb background = image.pixel(0, image.height() - 1);
        int bottom = image.height() - 1;
        while (bottom > 0 && image.pixel(x, bottom) == background) {
            --bottom;
        }
        const xt::Rgb edge = image.pixel(x, bottom);
        int top = bottom - 1;
        while (top > 0 && image.pixel(x, top) != edge) {
            --top;
        }
        if (bottom - top < 10) {
            throw xt::Error("no button found in the dialog's bottom row");
        }
        return {area.x + x, area.y + (top + bottom) / 2};
    }
    // A selected swatch stands on the selection's colour, the others on the dialog's background.
    [[nodiscard]] std::vector<int> selectedIn(const std::vector<xt::Rect>& grid) const
    {
        const xt::Rect area = dialogClient();
        const xt::Image image = display.grab(area);
        const xt::Rgb background = image.pixel(0, 0);
        std::vector<int> selected;
        for (std::size_t i = 0; i < grid.size(); ++i) {
            if (image.pixel(grid[i].x - 3 - area.x, grid[i].centre().y - area.y) != background) {
                selected.push_back(static_cast<int>(i));
            }
        }
        return selected;
    }

    // Clicks a swatch and waits until the dialog shows it selected and has the keyboard.
    void pick(const std::vector<xt::Rect>& grid, int index) const
    {
        display.click(grid.at(static_cast<std::size_t>(index)).centre());
        std::vector<int> selected;
        if (!display.waitUntil([&] {
                selected = selectedIn(grid);
                return display.activeWindow() == dialog && selected == std::vector<int>{index};
            })) {
            std::ostringstream os;
            os << "swatch " << index << " was not selected by its click; selected:";
            for (const int i : selected) {
                os << " " << i;
            }
            os << (display.activeWindow() == dialog ? "" : "; the dialog is not active");
            throw xt::Error(os.str());
        }
    }
    void pickBasic(xt::Rgb colour) const { pick(swatches.basic, basicIndexOf(colour)); }

    void answer(Route route) const
    {
        switch (route) {
            case Route::OkButton:
                display.click(dialogButton(1));
                break;
            case Route::Enter:
                display.pressKey("Return");
                break;
            case Route::KeypadEnter:
                display.pressKey("KP_Enter");
                break;
            case Route::CancelButton:
                display.click(dialogButton(3));
                break;
            case Route::Escape:
                display.pressKey("Escape");
                break;
            case Route::CloseBox:
                display.click(display.closeButton(dialog));
                break;
            case Route::CloseRequest:
                display.requestClose(dialog);
                break;
            case Route::AltF4:
                display.pressKeys("alt+F4");
                break;
            case Route::OkAction:
            case Route::CancelAction:
                atspi->application(app->pid())
                    .find("dialog", dialogCaption)
                    .find("push button", route == Route::OkAction ? "OK" : "Cancel")
                    .doAction("Press");
                break;
        }
    }

    // The main window's client area, or while the dialog is up what it leaves of it on either
    // side, which takes in the left part of the button.
    [[nodiscard]] testing::AssertionResult mainShows(xt::Rgb colour) const
    {
        const xt::Rect c = client();
        if (dialog == 0 || !display.mapped(dialog)) {
            return screenShows(display, c, filledAroundButton(colour));
        }
        const xt::Rect over = display.frameRect(dialog);
        if (over.x <= c.x + button.x || over.right() >= c.right()) {
            return testing::AssertionFailure()
                   << "the dialog at " << over << " hides the sides of " << c;
        }
        const xt::Rect left = xt::Rect::fromEdges(c.x, c.y, over.x, c.bottom());
        const xt::Rect right = xt::Rect::fromEdges(over.right(), c.y, c.right(), c.bottom());
        if (testing::AssertionResult shown = screenShows(display, left, filledAroundButton(colour));
            !shown) {
            return shown;
        }
        return screenShows(display, right, filledWith(colour, "right of the dialog, "));
    }

    // What the program paints when asked now. The cover's pixels stay until the program repaints
    // what it uncovers, and it does that after everything it was sent before, so this also shows
    // that no repaint in another colour is still to come.
    [[nodiscard]] testing::AssertionResult repaintShows(xt::Rgb colour) const
    {
        {
            xt::CoverWindow cover(display, client(), coverColour);
            cover.show();
            cover.hide();
        }
        return mainShows(colour);
    }

    void accept(xt::Rgb expected, Route route = Route::Enter)
    {
        answer(route);
        waitClosed();
        ASSERT_TRUE(mainShows(expected));
    }
};

// ---- Every way out of the dialog.

struct Answer
{
    const char* name;
    bool pickBlueFirst;
    Route route;
    std::optional<xt::Rgb> accepted;  // nullopt: cancelled
    friend void PrintTo(const Answer& a, std::ostream* os) { *os << a.name; }
};

class AnswerTest : public ColourDialog, public testing::WithParamInterface<Answer>
{
protected:
    [[nodiscard]] bool accessible() const override { return throughTheBus(GetParam().route); }
};

TEST_P(AnswerTest, AcceptedPaintsTheWholeClientCancelledChangesNothing)
{
    const Answer& a = GetParam();
    open();
    if (a.pickBlueFirst) {
        pickBasic(blue);
    }
    answer(a.route);
    waitClosed();
    ASSERT_TRUE(app->running());
    EXPECT_EQ(display.clientByCaption(caption), window);
    if (a.accepted) {
        EXPECT_TRUE(mainShows(*a.accepted));
    } else {
        EXPECT_TRUE(repaintShows(white));
    }
}

// OK and Cancel have no mnemonic.
INSTANTIATE_TEST_SUITE_P(
    Routes, AnswerTest,
    testing::Values(Answer{"OkAtOnce", false, Route::OkButton, black},
                    Answer{"EnterAtOnce", false, Route::Enter, black},
                    Answer{"KeypadEnterAtOnce", false, Route::KeypadEnter, black},
                    Answer{"OkAfterBlue", true, Route::OkButton, blue},
                    Answer{"EnterAfterBlue", true, Route::Enter, blue},
                    Answer{"CancelButton", true, Route::CancelButton, std::nullopt},
                    Answer{"Escape", true, Route::Escape, std::nullopt},
                    Answer{"CloseBox", true, Route::CloseBox, std::nullopt},
                    Answer{"CloseRequest", true, Route::CloseRequest, std::nullopt},
                    Answer{"AltF4", true, Route::AltF4, std::nullopt},
                    Answer{"OkActionAfterBlue", true, Route::OkAction, blue},
                    Answer{"CancelAction", true, Route::CancelAction, std::nullopt}),
    [](const testing::TestParamInfo<Answer>& p) { return p.param.name; });

// ---- What each opening starts with.

TEST_F(ColourDialog, EachOpeningStartsOnBlackWhateverTheWindowShows)
{
    open();
    pickBasic(red);
    accept(red);

    open();
    EXPECT_EQ(selectedIn(swatches.basic), std::vector<int>{blackIndex});
    EXPECT_EQ(selectedIn(swatches.custom), std::vector<int>{});
    accept(black);
}

TEST_F(ColourDialog, ShowsThePaletteInOrderAndSixteenWhiteCustomColours)
{
    open();
    for (int i = 0; i < fw::colour::BasicCount; ++i) {
        EXPECT_TRUE(swatchShows(swatches.basic[static_cast<std::size_t>(i)], basicColour(i)))
            << "basic colour " << i;
    }
    for (const xt::Rect& s : swatches.custom) {
        EXPECT_TRUE(swatchShows(s, white));
    }
}

// ---- Exact colours.

class BasicByMouse : public ColourDialog, public testing::WithParamInterface<xt::Rgb>
{};

TEST_P(BasicByMouse, GivesExactlyTheSwatchesColour)
{
    open();
    pickBasic(GetParam());
    accept(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Colours, BasicByMouse, testing::Values(red, blue, xt::Rgb{0x8080FF}),
                         [](const testing::TestParamInfo<xt::Rgb>& p) {
                             return xt::toHex(p.param).substr(2);
                         });

struct Typing
{
    const char* name;
    std::vector<std::pair<char, std::string>> fields;  // mnemonic and text, in order
    Route ok;                                          // reached from the last field typed
    xt::Rgb expected;
    friend void PrintTo(const Typing& t, std::ostream* os) { *os << t.name; }
};

class TypedColour : public ColourDialog, public testing::WithParamInterface<Typing>
{};

// Keyboard only but for the OK clicks: the editor by its button's mnemonic, each field by its
// label's or by Tab. Every case ends with the focus still in the last field typed, whose value
// must count when OK is reached, and only then.
TEST_P(TypedColour, GivesExactlyTheTypedColour)
{
    const Typing& t = GetParam();
    open();
    expand();
    for (const auto& [mnemonic, text] : t.fields) {
        typeInto(mnemonic, text);
    }
    answer(t.ok);
    waitClosed();
    EXPECT_TRUE(mainShows(t.expected));
    EXPECT_TRUE(repaintShows(t.expected));
}

xt::Rgb hsl(int hue, int sat, int lum)
{
    return rgbOf(fw::colour::fromHsl({hue, sat, lum}));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, TypedColour,
    testing::Values(
        Typing{"Rgb_1_2_3", {{'r', "1"}, {'g', "2"}, {'u', "3"}}, Route::Enter, 0x010203},
        Typing{"RgbByTab", {{'r', "10\t20\t30"}}, Route::Enter, 0x0A141E},
        Typing{"Rgb_254_0_127", {{'r', "254"}, {'g', "0"}, {'u', "127"}}, Route::Enter, 0xFE007F},
        Typing{
            "Rgb_255_255_254", {{'r', "255"}, {'g', "255"}, {'u', "254"}}, Route::Enter, 0xFFFFFE},
        Typing{"OnlyRedThenOkClick", {{'r', "200"}}, Route::OkButton, 0xC80000},
        Typing{"Hex", {{'x', "#3A6EA5"}}, Route::Enter, 0x3A6EA5},
        Typing{"HexShortLowerCase", {{'x', "#f0a"}}, Route::Enter, 0xFF00AA},
        Typing{"CssName", {{'x', "teal"}}, Route::Enter, 0x008080},
        Typing{"HexThenOkClick", {{'x', "#102030"}}, Route::OkButton, 0x102030},
        Typing{"HexThenEscape", {{'x', "#102030"}}, Route::Escape, white},
        Typing{"BlueThenEscape", {{'u', "200"}}, Route::Escape, white},
        Typing{"Hsl_0_240_120",
               {{'h', "0"}, {'s', "240"}, {'l', "120"}},
               Route::Enter,
               hsl(0, 240, 120)},
        Typing{"Hsl_100_200_60",
               {{'h', "100"}, {'s', "200"}, {'l', "60"}},
               Route::Enter,
               hsl(100, 200, 60)},
        Typing{"Hsl_200_90_180",
               {{'h', "200"}, {'s', "90"}, {'l', "180"}},
               Route::Enter,
               hsl(200, 90, 180)}),
    [](const testing::TestParamInfo<Typing>& p) { return p.param.name; });

// ---- The keyboard alone.

struct KeyWalk
{
    const char* name;
    Opening opening;
    std::vector<const char*> keys;
    int index;  // of the basic colour the keys end on, starting from black
    friend void PrintTo(const KeyWalk& w, std::ostream* os) { *os << w.name; }
};

class KeyboardOnly : public ColourDialog, public testing::WithParamInterface<KeyWalk>
{};

TEST_P(KeyboardOnly, ArrowKeysPickTheSwatchTheyLandOn)
{
    const KeyWalk& w = GetParam();
    open(w.opening);
    for (const char* key : w.keys) {
        display.pressKey(key);
    }
    accept(basicColour(w.index));
}

// Black is the first of the last row.
INSTANTIATE_TEST_SUITE_P(
    Walks, KeyboardOnly,
    testing::Values(KeyWalk{"EnterThenUpToRed", Opening::Enter, {"Up", "Up", "Up", "Up"}, 8},
                    KeyWalk{"SpaceThenRight", Opening::Space, {"Right", "Right", "Right"}, 43},
                    KeyWalk{"EnterThenUpAndRight",
                            Opening::Enter,
                            {"Up", "Right", "Right", "Right", "Right"},
                            36},
                    KeyWalk{"SpaceThenLeftOverTheRowsStart", Opening::Space, {"Left"}, 39},
                    KeyWalk{"EnterThenHome", Opening::Enter, {"Home"}, 0}),
    [](const testing::TestParamInfo<KeyWalk>& p) { return p.param.name; });

// ---- Custom colours.

constexpr xt::Rgb defined = 0x010203;

struct Definition
{
    const char* name;
    Route close;         // of the opening that defines the colour
    xt::Rgb afterFirst;  // the window's colour after it
    friend void PrintTo(const Definition& d, std::ostream* os) { *os << d.name; }
};

class CustomColour : public ColourDialog, public testing::WithParamInterface<Definition>
{
protected:
    // In an open dialog: expands it, types the colour and adds it to the first custom swatch.
    void define()
    {
        expand();
        typeInto('r', "1");
        typeInto('g', "2");
        typeInto('u', "3");
        display.pressKeys("alt+a");
        ASSERT_TRUE(swatchShows(swatches.custom.at(0), defined));
    }
};

TEST_P(CustomColour, IsOfferedInTheNextOpening)
{
    const Definition& d = GetParam();
    open();
    define();
    answer(d.close);
    waitClosed();
    ASSERT_TRUE(repaintShows(d.afterFirst));

    open();
    EXPECT_TRUE(swatchShows(swatches.custom.at(0), defined));
    for (std::size_t i = 1; i < swatches.custom.size(); ++i) {
        EXPECT_TRUE(swatchShows(swatches.custom[i], white)) << "custom colour " << i;
    }
    // Away from black first, so that only the custom swatch can give the colour.
    pickBasic(red);
    pick(swatches.custom, 0);
    accept(defined);
}

INSTANTIATE_TEST_SUITE_P(Closings, CustomColour,
                         testing::Values(Definition{"Cancelled", Route::Escape, white},
                                         Definition{"Accepted", Route::OkButton, defined}),
                         [](const testing::TestParamInfo<Definition>& p) { return p.param.name; });

// Never saved: the run writes no file, and the next run starts all white.
TEST_F(CustomColour, LastsForTheRunOnly)
{
    const std::vector<std::filesystem::path> before = session.userFiles();
    open();
    define();
    accept(defined, Route::OkButton);
    display.requestClose(window);
    ASSERT_EQ(app->waitExit(5s), xt::exited(0));
    EXPECT_EQ(app->out(), "");
    EXPECT_EQ(app->err(), "");
    EXPECT_EQ(session.userFiles(), before);

    launch();
    waitShown();
    open();
    for (const xt::Rect& s : swatches.custom) {
        EXPECT_TRUE(swatchShows(s, white));
    }
}

// Successive Adds fill successive slots; a custom slot the user chose first is the one the next
// Add fills.
struct Adding
{
    const char* name;
    std::optional<int> chosenFirst;             // a custom slot clicked before typing
    std::vector<std::pair<xt::Rgb, int>> adds;  // the colour typed and added, and the slot it fills
    friend void PrintTo(const Adding& a, std::ostream* os) { *os << a.name; }
};

class AddToCustom : public ColourDialog, public testing::WithParamInterface<Adding>
{};

TEST_P(AddToCustom, FillsTheNextSlotEachTime)
{
    const Adding& a = GetParam();
    open();
    expand();
    if (a.chosenFirst) {
        pick(swatches.custom, *a.chosenFirst);
    }
    std::vector<xt::Rgb> expected(swatches.custom.size(), white);
    for (const auto& [colour, slot] : a.adds) {
        // Add leaves the keyboard in the text field, so its old text is selected first.
        display.pressKeys("alt+x");
        display.pressKeys("ctrl+a");
        display.typeText("#" + xt::toHex(colour).substr(2));
        display.pressKeys("alt+a");
        expected.at(static_cast<std::size_t>(slot)) = colour;
        ASSERT_TRUE(swatchShows(swatches.custom.at(static_cast<std::size_t>(slot)), colour))
            << "custom colour " << slot;
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(swatchShows(swatches.custom[i], expected[i])) << "custom colour " << i;
    }
    accept(a.adds.back().first);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, AddToCustom,
    testing::Values(Adding{"TwoAddsFillTwoSlots", std::nullopt, {{0x112233, 0}, {0x445566, 1}}},
                    Adding{
                        "ThreeAdds", std::nullopt, {{0x112233, 0}, {0x445566, 1}, {0x778899, 2}}},
                    Adding{"ChosenSlotFirstThenOnFromThere", 5, {{0x112233, 5}, {0x445566, 6}}},
                    Adding{"LastSlotChosenWrapsToTheFirst", 15, {{0x112233, 15}, {0x445566, 0}}}),
    [](const testing::TestParamInfo<Adding>& p) { return p.param.name; });

// ---- A text that is no colour.

struct Misspelling
{
    const char* name;
    const char* text;
    bool thenEscape;  // else the text is put right and Enter pressed again
    friend void PrintTo(const Misspelling& m, std::ostream* os) { *os << m.name; }
};

class MisspeltColour : public ColourDialog, public testing::WithParamInterface<Misspelling>
{};

// Enter on a text that parses to no colour leaves the dialog up with the text there to be put
// right: what Enter gives next is the corrected colour, not the one the dialog had.
TEST_P(MisspeltColour, KeepsTheDialogOpenUntilTheTextIsAColour)
{
    const Misspelling& m = GetParam();
    open();
    expand();
    typeInto('x', m.text);
    display.pressKey("Return");
    if (m.thenEscape) {
        display.pressKey("Escape");
        waitClosed();
        EXPECT_TRUE(repaintShows(white));
        return;
    }
    display.pressKeys("ctrl+a");
    display.typeText("teal");
    accept(0x008080);
    EXPECT_TRUE(repaintShows(0x008080));
}

INSTANTIATE_TEST_SUITE_P(Texts, MisspeltColour,
                         testing::Values(Misspelling{"Tael", "tael", false},
                                         Misspelling{"Zzz", "zzz", false},
                                         Misspelling{"FiveDigits", "#12345", false},
                                         Misspelling{"NotHex", "#GG0000", false},
                                         Misspelling{"TaelThenEscape", "tael", true}),
                         [](const testing::TestParamInfo<Misspelling>& p) { return p.param.name; });

// ---- The main window while the dialog is up.

TEST_F(ColourDialog, OwnerRepaintsInItsOldColourWhenUncovered)
{
    open();
    pickBasic(red);
    accept(red);
    open();
    pickBasic(blue);

    EXPECT_TRUE(repaintShows(red));
    display.pressKey("Escape");
    waitClosed();
    EXPECT_TRUE(repaintShows(red));
}

TEST_F(ColourDialog, OwnersButtonIsIgnoredWhileTheDialogIsUp)
{
    open();
    const std::size_t clients = display.clients().size();
    const std::size_t topLevels = display.viewableTopLevels().size();
    // The part of the button the dialog leaves visible.
    const xt::Rect visible =
        xt::Rect::fromEdges(client().x + button.x, client().y + button.y,
                            display.frameRect(dialog).x, client().y + button.bottom());
    ASSERT_FALSE(visible.empty());
    display.click(visible.centre());
    display.click(visible.centre().x + 1, visible.centre().y);
    // Handled by the program, and whatever it asked the window manager for has been done: a
    // second dialog would be on its way. The focus is left alone here (see ClickOnTheOwner).
    ASSERT_TRUE(repaintShows(white));
    display.syncWindowManager();
    pickBasic(blue);
    EXPECT_EQ(display.clients().size(), clients);
    EXPECT_EQ(display.viewableTopLevels().size(), topLevels);

    accept(blue);
    EXPECT_TRUE(repaintShows(blue));
    EXPECT_EQ(display.clients(), std::vector<xt::WindowId>{window});
    EXPECT_EQ(display.clientByCaption(dialogCaption), std::nullopt);
}

struct OwnerClick
{
    const char* name;
    bool onButton;  // else on the white right of the dialog
    friend void PrintTo(const OwnerClick& c, std::ostream* os) { *os << c.name; }
};

class ClickOnTheOwner : public ColourDialog, public testing::WithParamInterface<OwnerClick>
{};

TEST_P(ClickOnTheOwner, LeavesTheKeyboardWithTheDialog)
{
    open();
    const xt::Rect c = client();
    const xt::Rect over = display.frameRect(dialog);
    const xt::Point at = GetParam().onButton
                             ? xt::Point{(c.x + button.x + over.x) / 2, c.y + button.centre().y}
                             : xt::Point{(over.right() + c.right()) / 2, c.y + c.height / 2};
    ASSERT_FALSE(over.contains(at));
    display.click(at);
    // Once the program and then the window manager have dealt with the click, the focus has
    // gone wherever they sent it.
    ASSERT_TRUE(repaintShows(white));
    display.syncWindowManager();
    ASSERT_EQ(display.activeWindow(), dialog) << "the main window is " << window;
    display.pressKey("Escape");
    waitClosed();
    EXPECT_TRUE(repaintShows(white));
}

INSTANTIATE_TEST_SUITE_P(Places, ClickOnTheOwner,
                         testing::Values(OwnerClick{"OnItsButton", true},
                                         OwnerClick{"OnItsClientArea", false}),
                         [](const testing::TestParamInfo<OwnerClick>& p) { return p.param.name; });

// ---- Where the dialog stands.

struct Placement
{
    const char* name;
    std::optional<xt::Point> mainAt;  // the main window's frame; nullopt: where it was created
    friend void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }
};

class DialogPlacement : public ColourDialog, public testing::WithParamInterface<Placement>
{};

TEST_P(DialogPlacement, TransientForTheMainWindowAndCentredOverIt)
{
    const Placement& p = GetParam();
    if (p.mainAt) {
        display.moveResize(window, p.mainAt->x, p.mainAt->y, client().width, client().height);
        ASSERT_TRUE(display.waitUntil([&] {
            return display.frameRect(window).topLeft() == *p.mainAt;
        })) << "the main window is at "
            << display.frameRect(window);
    }
    open();
    EXPECT_EQ(display.transientFor(dialog), window);
    EXPECT_TRUE(display.netWmState(dialog).contains("_NET_WM_STATE_MODAL"));

    const xt::Rect owner = display.frameRect(window);
    const xt::Rect frame = display.frameRect(dialog);
    const xt::Rect screen = display.screenRect();
    const int x = std::clamp(owner.centre().x - frame.width / 2, 0, screen.width - frame.width);
    const int y = std::clamp(owner.centre().y - frame.height / 2, 0, screen.height - frame.height);
    constexpr int slack = 4;
    EXPECT_NEAR(frame.x, x, slack) << "dialog " << frame << " over " << owner;
    EXPECT_NEAR(frame.y, y, slack) << "dialog " << frame << " over " << owner;
}

INSTANTIATE_TEST_SUITE_P(Owners, DialogPlacement,
                         testing::Values(Placement{"AsCreatedSoClampedAtTheTop", std::nullopt},
                                         Placement{"MidScreen", xt::Point{420, 380}},
                                         Placement{"NearTheBottomSoClamped", xt::Point{880, 840}}),
                         [](const testing::TestParamInfo<Placement>& p) { return p.param.name; });

}  // namespace
}  // namespace e2e
