// The colour dialog as a user meets it through the main window's button: opened, answered with
// the mouse and the keyboard, and read back from the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dialog_screen.h"
#include "fw/colour_model.h"
#include "support.h"
#include "xt/atspi.h"
#include "xt/cover_window.h"
#include "xt/display.h"
#include "xt/temp_dir.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr xt::Rgb black = 0x000000;
constexpr xt::Rgb red = 0xFF0000;
constexpr xt::Rgb blue = 0x0000FF;
// What the custom colour tests define.
constexpr xt::Rgb defined = 0x010203;
// Not a colour the program or the dialog paints, so its pixels show what was not repainted.
constexpr xt::Rgb coverColour = 0x123456;

const int blackIndex = basicIndexOf(black);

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
        ProgramTest::SetUp();
        if (accessible()) {
            session().startAccessibility();
            atspi.emplace(session());
        }
        startProgram();
        waitShown();
        ASSERT_TRUE(screenShows(desktop(), client(), whiteAroundButton));
    }
    // Starts the program and finds its main window.
    virtual void startProgram() { launch(); }

    [[nodiscard]] xt::Rect client() const { return desktop().clientRect(window); }
    [[nodiscard]] xt::Rect dialogClient() const { return desktop().clientRect(dialog); }

    // Opens the dialog and waits until it has the focus and shows its swatches.
    void open(Opening how = Opening::Click)
    {
        switch (how) {
            case Opening::Click:
                driver->clickButton();
                break;
            case Opening::Space:
                desktop().activate(window);
                desktop().pressKey("space");
                break;
            case Opening::Enter:
                desktop().activate(window);
                desktop().pressKey("Return");
                break;
        }
        dialog = driver->waitForDialog();
        waitForSwatches("the colour dialog did not come up");
    }

    void waitForSwatches(const std::string& what)
    {
        swatches = e2e::waitForSwatches(desktop(), dialog, what);
    }

    // Waits until the dialog's window is destroyed and no client of that caption is left.
    void waitClosed()
    {
        if (!desktop().waitUntil([&] {
                return !desktop().exists(dialog) && !desktop().clientByCaption(dialogCaption);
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
        desktop().pressKeys(std::string("alt+") + mnemonic);
        desktop().typeText(text);
    }

    // A refused text is framed in the refusal's red: some row of the dialog holds a run of it.
    [[nodiscard]] bool showsRefusal() const
    {
        constexpr xt::Rgb refusal = 0xC00000;
        constexpr int run = 20;
        const xt::Image image = desktop().grab(dialogClient());
        for (int y = 0; y < image.height(); ++y) {
            int length = 0;
            for (int x = 0; x < image.width(); ++x) {
                length = image.pixel(x, y) == refusal ? length + 1 : 0;
                if (length == run) {
                    return true;
                }
            }
        }
        return false;
    }

    [[nodiscard]] testing::AssertionResult swatchShows(const xt::Rect& swatch, xt::Rgb colour) const
    {
        return e2e::swatchShows(desktop(), swatch, colour);
    }

    // OK (quarter 1) and Cancel (quarter 3) in the dialog's bottom row.
    [[nodiscard]] xt::Point dialogButton(int quarter) const
    {
        return e2e::dialogButton(desktop(), dialog, swatches, quarter);
    }
    [[nodiscard]] std::vector<int> selectedIn(const std::vector<xt::Rect>& grid) const
    {
        return e2e::selectedIn(desktop(), dialog, grid);
    }
    void pick(const std::vector<xt::Rect>& grid, int index) const
    {
        pickSwatch(desktop(), dialog, grid, index);
    }
    void pickBasic(xt::Rgb colour) const { pick(swatches.basic, basicIndexOf(colour)); }

    void answer(Route route) const
    {
        switch (route) {
            case Route::OkButton:
                desktop().click(dialogButton(1));
                break;
            case Route::Enter:
                desktop().pressKey("Return");
                break;
            case Route::KeypadEnter:
                desktop().pressKey("KP_Enter");
                break;
            case Route::CancelButton:
                desktop().click(dialogButton(3));
                break;
            case Route::Escape:
                desktop().pressKey("Escape");
                break;
            case Route::CloseBox:
                desktop().click(desktop().x11Display().closeButton(dialog));
                break;
            case Route::CloseRequest:
                desktop().requestClose(dialog);
                break;
            case Route::AltF4:
                desktop().pressKeys("alt+F4");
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
        if (dialog == 0 || !desktop().mapped(dialog)) {
            return screenShows(desktop(), c, filledAroundButton(colour));
        }
        const xt::Rect over = desktop().frameRect(dialog);
        // GNOME puts the dialog beside or below the main window.
        if (over.intersected(c).empty()) {
            return screenShows(desktop(), c, filledAroundButton(colour));
        }
        if (over.x <= c.x + button.x || over.right() >= c.right()) {
            return testing::AssertionFailure()
                   << "the dialog at " << over << " hides the sides of " << c;
        }
        const xt::Rect left = xt::Rect::fromEdges(c.x, c.y, over.x, c.bottom());
        const xt::Rect right = xt::Rect::fromEdges(over.right(), c.y, c.right(), c.bottom());
        if (testing::AssertionResult shown =
                screenShows(desktop(), left, filledAroundButton(colour));
            !shown) {
            return shown;
        }
        return screenShows(desktop(), right, filledWith(colour, "right of the dialog, "));
    }

    // After a click on the blocked main window: the dialog has the keyboard again.
    [[nodiscard]] bool keyboardBackWithTheDialog() const
    {
        return desktop().waitUntil([&] { return desktop().activeWindow() == dialog; });
    }

    // What the program paints when asked now. On X11, the cover's pixels stay until the program
    // repaints what it uncovers, and it does that after everything it was sent before, so this
    // also shows that no repaint in another colour is still to come. A compositor keeps the
    // window's last picture and asks for nothing: there it is what the window shows.
    [[nodiscard]] testing::AssertionResult repaintShows(xt::Rgb colour) const
    {
        if (const xt::Display* x = desktop().x11()) {
            xt::CoverWindow cover(*x, client(), coverColour);
            cover.show();
            cover.hide();
        }
        return mainShows(colour);
    }

    // In an open dialog: expands it, types the colour and adds it to the first custom swatch.
    void define()
    {
        expand();
        typeInto('r', "1");
        typeInto('g', "2");
        typeInto('u', "3");
        desktop().pressKeys("alt+a");
        ASSERT_TRUE(swatchShows(swatches.custom.at(0), defined));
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
    xt::Lanes lanes;
    bool pickBlueFirst;
    Route route;
    std::optional<xt::Rgb> accepted;  // nullopt: cancelled
    friend void PrintTo(const Answer& a, std::ostream* os) { *os << a.name; }
};

class AnswerTest : public On<ColourDialog, Answer>
{
protected:
    [[nodiscard]] bool accessible() const override { return throughTheBus(param().route); }
};

TEST_P(AnswerTest, AcceptedPaintsTheWholeClientCancelledChangesNothing)
{
    const Answer& a = param();
    open();
    if (a.pickBlueFirst) {
        pickBasic(blue);
    }
    answer(a.route);
    waitClosed();
    ASSERT_TRUE(app->running());
    EXPECT_EQ(desktop().clientByCaption(caption), window);
    if (a.accepted) {
        EXPECT_TRUE(mainShows(*a.accepted));
    } else {
        EXPECT_TRUE(repaintShows(white));
    }
}

// OK and Cancel have no mnemonic. The bed's sway draws no title bar, so no close box.
INSTANTIATE_TEST_SUITE_P(
    Routes, AnswerTest,
    testing::ValuesIn(onLanes(std::vector<Answer>{
        {"OkAtOnce", xt::allLanes, false, Route::OkButton, black},
        {"EnterAtOnce", xt::allLanes, false, Route::Enter, black},
        {"KeypadEnterAtOnce", xt::allLanes, false, Route::KeypadEnter, black},
        {"OkAfterBlue", xt::allLanes, true, Route::OkButton, blue},
        {"EnterAfterBlue", xt::allLanes, true, Route::Enter, blue},
        {"CancelButton", xt::allLanes, true, Route::CancelButton, std::nullopt},
        {"Escape", xt::allLanes, true, Route::Escape, std::nullopt},
        {"CloseBox", xt::x11Only, true, Route::CloseBox, std::nullopt},
        {"CloseRequest", xt::allLanes, true, Route::CloseRequest, std::nullopt},
        {"AltF4", xt::allLanes, true, Route::AltF4, std::nullopt},
        {"OkActionAfterBlue", xt::x11Only, true, Route::OkAction, blue},
        {"CancelAction", xt::x11Only, true, Route::CancelAction, std::nullopt}})),
    laneCaseName<Answer>);

// Scenarios without a table of their own.
class Dialog : public On<ColourDialog, Scenario>
{};
class DialogOnX11 : public On<ColourDialog, Scenario>
{};

// ---- What each opening starts with.

TEST_P(Dialog, EachOpeningStartsOnBlackWhateverTheWindowShows)
{
    open();
    pickBasic(red);
    accept(red);

    open();
    EXPECT_EQ(selectedIn(swatches.basic), std::vector<int>{blackIndex});
    EXPECT_EQ(selectedIn(swatches.custom), std::vector<int>{});
    accept(black);
}

TEST_P(Dialog, ShowsThePaletteInOrderAndSixteenWhiteCustomColours)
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

struct Basic
{
    const char* name;
    xt::Lanes lanes;
    xt::Rgb colour;
    friend void PrintTo(const Basic& b, std::ostream* os) { *os << b.name; }
};

class BasicByMouse : public On<ColourDialog, Basic>
{};

TEST_P(BasicByMouse, GivesExactlyTheSwatchesColour)
{
    open();
    pickBasic(param().colour);
    accept(param().colour);
}

INSTANTIATE_TEST_SUITE_P(Colours, BasicByMouse,
                         testing::ValuesIn(onLanes(std::vector<Basic>{
                             {"FF0000", xt::allLanes, red},
                             {"0000FF", xt::allLanes, blue},
                             {"8080FF", xt::allLanes, 0x8080FF}})),
                         laneCaseName<Basic>);

struct Typing
{
    const char* name;
    xt::Lanes lanes;
    std::vector<std::pair<char, std::string>> fields;  // mnemonic and text, in order
    Route ok;                                          // reached from the last field typed
    xt::Rgb expected;
    friend void PrintTo(const Typing& t, std::ostream* os) { *os << t.name; }
};

class TypedColour : public On<ColourDialog, Typing>
{};

// Keyboard only but for the OK clicks: the editor by its button's mnemonic, each field by its
// label's or by Tab. Every case ends with the focus still in the last field typed, whose value
// must count when OK is reached, and only then.
TEST_P(TypedColour, GivesExactlyTheTypedColour)
{
    const Typing& t = param();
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
    testing::ValuesIn(onLanes(std::vector<Typing>{
        {"Rgb_1_2_3", xt::allLanes, {{'r', "1"}, {'g', "2"}, {'u', "3"}}, Route::Enter, 0x010203},
        {"RgbByTab", xt::allLanes, {{'r', "10\t20\t30"}}, Route::Enter, 0x0A141E},
        {"Rgb_254_0_127",
         xt::allLanes,
         {{'r', "254"}, {'g', "0"}, {'u', "127"}},
         Route::Enter,
         0xFE007F},
        {"Rgb_255_255_254",
         xt::allLanes,
         {{'r', "255"}, {'g', "255"}, {'u', "254"}},
         Route::Enter,
         0xFFFFFE},
        {"OnlyRedThenOkClick", xt::allLanes, {{'r', "200"}}, Route::OkButton, 0xC80000},
        {"Hex", xt::allLanes, {{'x', "#3A6EA5"}}, Route::Enter, 0x3A6EA5},
        {"HexShortLowerCase", xt::allLanes, {{'x', "#f0a"}}, Route::Enter, 0xFF00AA},
        {"CssName", xt::allLanes, {{'x', "teal"}}, Route::Enter, 0x008080},
        {"HexThenOkClick", xt::allLanes, {{'x', "#102030"}}, Route::OkButton, 0x102030},
        {"HexThenEscape", xt::allLanes, {{'x', "#102030"}}, Route::Escape, white},
        {"BlueThenEscape", xt::allLanes, {{'u', "200"}}, Route::Escape, white},
        {"Hsl_0_240_120",
         xt::allLanes,
         {{'h', "0"}, {'s', "240"}, {'l', "120"}},
         Route::Enter,
         hsl(0, 240, 120)},
        {"Hsl_100_200_60",
         xt::allLanes,
         {{'h', "100"}, {'s', "200"}, {'l', "60"}},
         Route::Enter,
         hsl(100, 200, 60)},
        {"Hsl_200_90_180",
         xt::allLanes,
         {{'h', "200"}, {'s', "90"}, {'l', "180"}},
         Route::Enter,
         hsl(200, 90, 180)}})),
    laneCaseName<Typing>);

// ---- The keyboard alone.

struct KeyWalk
{
    const char* name;
    xt::Lanes lanes;
    Opening opening;
    std::vector<const char*> keys;
    int index;  // of the basic colour the keys end on, starting from black
    friend void PrintTo(const KeyWalk& w, std::ostream* os) { *os << w.name; }
};

class KeyboardOnly : public On<ColourDialog, KeyWalk>
{};

TEST_P(KeyboardOnly, ArrowKeysPickTheSwatchTheyLandOn)
{
    const KeyWalk& w = param();
    open(w.opening);
    for (const char* key : w.keys) {
        desktop().pressKey(key);
    }
    accept(basicColour(w.index));
}

// Black is the first of the last row.
INSTANTIATE_TEST_SUITE_P(
    Walks, KeyboardOnly,
    testing::ValuesIn(onLanes(std::vector<KeyWalk>{
        {"EnterThenUpToRed", xt::allLanes, Opening::Enter, {"Up", "Up", "Up", "Up"}, 8},
        {"SpaceThenRight", xt::allLanes, Opening::Space, {"Right", "Right", "Right"}, 43},
        {"EnterThenUpAndRight",
         xt::allLanes,
         Opening::Enter,
         {"Up", "Right", "Right", "Right", "Right"},
         36},
        {"SpaceThenLeftOverTheRowsStart", xt::allLanes, Opening::Space, {"Left"}, 39},
        {"EnterThenHome", xt::allLanes, Opening::Enter, {"Home"}, 0}})),
    laneCaseName<KeyWalk>);

// ---- Custom colours.

struct Definition
{
    const char* name;
    xt::Lanes lanes;
    Route close;         // of the opening that defines the colour
    xt::Rgb afterFirst;  // the window's colour after it
    friend void PrintTo(const Definition& d, std::ostream* os) { *os << d.name; }
};

class CustomColour : public On<ColourDialog, Definition>
{};

TEST_P(CustomColour, IsOfferedInTheNextOpening)
{
    const Definition& d = param();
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
                         testing::ValuesIn(onLanes(std::vector<Definition>{
                             {"Cancelled", xt::allLanes, Route::Escape, white},
                             {"Accepted", xt::allLanes, Route::OkButton, defined}})),
                         laneCaseName<Definition>);

// Never saved: the run writes no file, and the next run starts all white.
TEST_P(Dialog, CustomColoursLastForTheRunOnly)
{
    const std::vector<std::filesystem::path> before = desktop().userFiles();
    open();
    define();
    accept(defined, Route::OkButton);
    desktop().requestClose(window);
    ASSERT_EQ(app->waitExit(5s), xt::exited(0));
    EXPECT_EQ(app->out(), "");
    EXPECT_EQ(app->err(), "");
    EXPECT_EQ(desktop().userFiles(), before);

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
    xt::Lanes lanes;
    std::optional<int> chosenFirst;             // a custom slot clicked before typing
    std::vector<std::pair<xt::Rgb, int>> adds;  // the colour typed and added, and the slot it fills
    friend void PrintTo(const Adding& a, std::ostream* os) { *os << a.name; }
};

class AddToCustom : public On<ColourDialog, Adding>
{};

TEST_P(AddToCustom, FillsTheNextSlotEachTime)
{
    const Adding& a = param();
    open();
    expand();
    if (a.chosenFirst) {
        pick(swatches.custom, *a.chosenFirst);
    }
    std::vector<xt::Rgb> expected(swatches.custom.size(), white);
    for (const auto& [colour, slot] : a.adds) {
        // Add leaves the keyboard in the text field, so its old text is selected first.
        desktop().pressKeys("alt+x");
        desktop().pressKeys("ctrl+a");
        desktop().typeText("#" + xt::toHex(colour).substr(2));
        desktop().pressKeys("alt+a");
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
    testing::ValuesIn(onLanes(std::vector<Adding>{
        {"TwoAddsFillTwoSlots", xt::allLanes, std::nullopt, {{0x112233, 0}, {0x445566, 1}}},
        {"ThreeAdds", xt::allLanes, std::nullopt, {{0x112233, 0}, {0x445566, 1}, {0x778899, 2}}},
        {"ChosenSlotFirstThenOnFromThere", xt::allLanes, 5, {{0x112233, 5}, {0x445566, 6}}},
        {"LastSlotChosenWrapsToTheFirst", xt::allLanes, 15, {{0x112233, 15}, {0x445566, 0}}}})),
    laneCaseName<Adding>);

// ---- A text that is no colour.

struct Misspelling
{
    const char* name;
    xt::Lanes lanes;
    const char* text;
    bool thenEscape;  // else the text is put right and Enter pressed again
    friend void PrintTo(const Misspelling& m, std::ostream* os) { *os << m.name; }
};

class MisspeltColour : public On<ColourDialog, Misspelling>
{};

// Enter on a text that parses to no colour leaves the dialog up with the text there to be put
// right: what Enter gives next is the corrected colour, not the one the dialog had.
TEST_P(MisspeltColour, KeepsTheDialogOpenUntilTheTextIsAColour)
{
    const Misspelling& m = param();
    open();
    expand();
    typeInto('x', m.text);
    desktop().pressKey("Return");
    // The answer to that Enter is awaited before anything else is typed: a dialog that took the
    // text as its old colour would have gone by now.
    ASSERT_TRUE(desktop().waitUntil([&] { return desktop().exists(dialog) && showsRefusal(); }))
        << "the text was not marked as refused";
    if (m.thenEscape) {
        desktop().pressKey("Escape");
        waitClosed();
        EXPECT_TRUE(repaintShows(white));
        return;
    }
    desktop().pressKeys("ctrl+a");
    desktop().typeText("teal");
    accept(0x008080);
    EXPECT_TRUE(repaintShows(0x008080));
}

INSTANTIATE_TEST_SUITE_P(Texts, MisspeltColour,
                         testing::ValuesIn(onLanes(std::vector<Misspelling>{
                             {"Tael", xt::allLanes, "tael", false},
                             {"Zzz", xt::allLanes, "zzz", false},
                             {"FiveDigits", xt::allLanes, "#12345", false},
                             {"NotHex", xt::allLanes, "#GG0000", false},
                             {"TaelThenEscape", xt::allLanes, "tael", true}})),
                         laneCaseName<Misspelling>);

// ---- The main window while the dialog is up.

TEST_P(DialogOnX11, OwnerRepaintsInItsOldColourWhenUncovered)
{
    open();
    pickBasic(red);
    accept(red);
    open();
    pickBasic(blue);

    EXPECT_TRUE(repaintShows(red));
    desktop().pressKey("Escape");
    waitClosed();
    EXPECT_TRUE(repaintShows(red));
}

// Whether the compositor gives a window the keyboard when its program asks: sway by default
// only marks it urgent, GNOME Shell tells the user the window is ready.
constexpr bool grantsActivation(xt::Lane lane)
{
    return lane != xt::Lane::SwayDefaults && lane != xt::Lane::Gnome;
}

// The blocked main window, on every desktop: whatever its compositor does with the focus, the
// dialog keeps the keyboard.
class BlockedOwner : public ColourDialog
{
protected:
    // Once a click on the blocked main window is dealt with, the dialog has the keyboard again
    // where the compositor grants the program's request for it; elsewhere the keys that reach the
    // main window are the dialog's.
    [[nodiscard]] testing::AssertionResult keyboardAfterTheClick() const
    {
        desktop().settle();
        if (grantsActivation(lane()) && !keyboardBackWithTheDialog()) {
            return testing::AssertionFailure() << "the dialog did not get the keyboard back";
        }
        return testing::AssertionSuccess();
    }

    // A point of the main window's white right of the dialog, or right of the middle where the
    // dialog stands elsewhere.
    [[nodiscard]] xt::Point besideTheDialog() const
    {
        const xt::Rect c = client();
        const int left = std::max(desktop().frameRect(dialog).right(), c.x + c.width / 2);
        return {(std::min(left, c.right() - 2) + c.right()) / 2, c.y + c.height / 2};
    }

    // The part of the main window's button the dialog leaves visible: left of it, where it
    // stands over the main window.
    [[nodiscard]] xt::Rect visibleButton() const
    {
        const xt::Rect whole = button.translated(client().x, client().y);
        const xt::Rect over = desktop().frameRect(dialog);
        if (over.intersected(whole).empty()) {
            return whole;
        }
        return xt::Rect::fromEdges(whole.x, whole.y, over.x, whole.bottom());
    }
};

class Modality : public On<BlockedOwner, Scenario>
{};
class DialogAbove : public On<BlockedOwner, Scenario>
{};
class DialogDecorations : public On<ColourDialog, Scenario>
{};

TEST_P(Modality, OwnersButtonIsIgnoredWhileTheDialogIsUp)
{
    open();
    const std::size_t clients = desktop().clients().size();
    const std::optional<std::size_t> topLevels =
        desktop().x11() ? std::optional(desktop().x11()->viewableTopLevels().size()) : std::nullopt;
    const xt::Rect visible = visibleButton();
    ASSERT_FALSE(visible.empty());
    desktop().click(visible.centre());
    desktop().click({visible.centre().x + 1, visible.centre().y});
    // Handled by the program, and whatever it asked the window manager for has been done: a
    // second dialog would be on its way.
    ASSERT_TRUE(repaintShows(white));
    desktop().settle();
    EXPECT_EQ(desktop().clients().size(), clients);
    if (topLevels) {
        EXPECT_EQ(desktop().x11()->viewableTopLevels().size(), *topLevels);
    }

    // sway leaves the dialog under the window just clicked, so it is answered without the mouse.
    // From black, Right picks the next swatch of the row.
    ASSERT_TRUE(keyboardAfterTheClick());
    desktop().pressKey("Right");
    const xt::Rgb next = basicColour(blackIndex + 1);
    accept(next);
    EXPECT_TRUE(repaintShows(next));
    EXPECT_EQ(desktop().clients(), std::vector<xt::WindowId>{window});
    EXPECT_EQ(desktop().clientByCaption(dialogCaption), std::nullopt);
}

// A close request to the blocked main window goes unheard until the dialog is gone: the window
// manager's or compositor's own (sway's kill, _NET_CLOSE_WINDOW), after a click on the window as
// a user would make it first.
TEST_P(Modality, MainWindowIgnoresACloseRequestUntilTheDialogIsGone)
{
    open();
    desktop().click(besideTheDialog());
    ASSERT_TRUE(keyboardAfterTheClick());
    desktop().requestClose(window);
    desktop().settle();
    // The program gets the key after the request, so once the dialog has answered it the
    // request has been dealt with.
    desktop().pressKey("Escape");
    waitClosed();
    ASSERT_TRUE(app->running()) << "the program ended with its dialog up";
    EXPECT_EQ(desktop().clientByCaption(caption), window);
    EXPECT_TRUE(repaintShows(white));

    desktop().requestClose(window);
    EXPECT_EQ(app->waitExit(5s), xt::exited(0));
}

// A click on the blocked main window leaves the dialog standing over it, where the window
// manager keeps a child above its parent (sway does not).
TEST_P(DialogAbove, ItsParentAfterAClickOnTheParent)
{
    open();
    desktop().click(besideTheDialog());
    desktop().settle();
    std::string why;
    EXPECT_TRUE(desktop().waitUntil([&] {
        const xt::Rect area = dialogClient();
        return findSwatches(desktop().grab(area), area.topLeft(), why).has_value();
    })) << "the dialog is not shown whole: "
        << why;
    desktop().pressKey("Escape");
    waitClosed();
}

INSTANTIATE_TEST_SUITE_P(Lanes, Modality, testing::ValuesIn(lanes(xt::everyDesktop)), laneName);
INSTANTIATE_TEST_SUITE_P(Lanes, DialogAbove,
                         testing::ValuesIn(lanes({xt::Lane::X11, xt::Lane::KWin, xt::Lane::Gnome})),
                         laneName);

// Where the toolkit draws the decorations, the fixed-size dialog's title bar holds its caption at
// the left and its close box at the right, and nothing between: no minimise, no maximise.
TEST_P(DialogDecorations, OfferNoMinimiseOrMaximise)
{
    open();
    const xt::Rect frame = desktop().frameRect(dialog);
    const xt::Rect client = dialogClient();
    constexpr int closeBox = 30;
    const xt::Rect between = xt::Rect::fromEdges(frame.x + frame.width / 2, frame.y + 4,
                                                 frame.right() - closeBox, client.y - 4);
    ASSERT_FALSE(between.empty()) << "no title bar above " << client << " in " << frame;
    const xt::Image bar = desktop().grab(between);
    EXPECT_EQ(bar.firstMismatch(bar.pixel(0, 0)), std::nullopt)
        << "the title bar shows more than a caption and a close box";
    desktop().pressKey("Escape");
    waitClosed();
}

INSTANTIATE_TEST_SUITE_P(Lanes, DialogDecorations, testing::ValuesIn(lanes({xt::Lane::Gnome})),
                         laneName);

struct OwnerClick
{
    const char* name;
    xt::Lanes lanes;
    bool onButton;  // else on the white right of the dialog
    friend void PrintTo(const OwnerClick& c, std::ostream* os) { *os << c.name; }
};

class ClickOnTheOwner : public On<BlockedOwner, OwnerClick>
{};

TEST_P(ClickOnTheOwner, LeavesTheKeyboardWithTheDialog)
{
    open();
    const xt::Rect c = client();
    const xt::Rect over = desktop().frameRect(dialog);
    const xt::Point at = param().onButton ? visibleButton().centre()
                                          : xt::Point{(std::max(over.right(), c.x) + c.right()) / 2,
                                                      c.y + c.height / 2};
    ASSERT_FALSE(over.contains(at));
    desktop().click(at);
    // On X11, once the program and then the window manager have dealt with the click, the focus
    // has gone wherever they sent it. On Wayland the hand-back goes through the compositor's
    // activation, which takes the program a round trip of its own, so the focus is waited for;
    // Esc then shows that no later activation took it away again, and where the compositor keeps
    // the focus on the main window, that the key still went to the dialog.
    ASSERT_TRUE(repaintShows(white));
    ASSERT_TRUE(keyboardAfterTheClick()) << "the main window is " << window;
    desktop().pressKey("Escape");
    waitClosed();
    EXPECT_TRUE(repaintShows(white));
}

INSTANTIATE_TEST_SUITE_P(Places, ClickOnTheOwner,
                         testing::ValuesIn(onLanes(std::vector<OwnerClick>{
                             {"OnItsButton", xt::everyDesktop, true},
                             {"OnItsClientArea", xt::everyDesktop, false}})),
                         laneCaseName<OwnerClick>);

// ---- Tooltips.

// The pointer rests on a swatch: its name comes up below the pointer and stays while the
// pointer rests, well past the moment it first showed. The toolkit makes the tooltip's window
// anew as it shows it, and the window it destroys is no window lost. On X11 alone: under the
// bed's sway this toolkit shows no tooltip at all.
TEST_P(DialogOnX11, TooltipStaysUpWhileThePointerRests)
{
    open();
    const xt::Point on = swatches.basic.at(static_cast<std::size_t>(blackIndex)).centre();
    // Where the tooltip stands: just below and right of the pointer, clear of the cursor.
    const xt::Rect below{on.x + 6, on.y + 24, 24, 6};
    const xt::Image before = desktop().grab(below);
    desktop().moveMouse(on);
    const auto shown = [&] { return !(desktop().grab(below) == before); };
    ASSERT_TRUE(desktop().waitUntil(shown, 3s)) << "no tooltip came up";
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    while (std::chrono::steady_clock::now() < until) {
        ASSERT_TRUE(shown()) << "the tooltip went while the pointer rested";
    }
    desktop().pressKey("Escape");
    waitClosed();
}

// ---- Where the dialog stands.

TEST_P(Dialog, OpensOnTheScreenAndStaysOnItWhenItExpands)
{
    open();
    const xt::Rect screen = desktop().screenRect();
    EXPECT_TRUE(screen.contains(desktop().frameRect(dialog))) << desktop().frameRect(dialog);
    expand();
    EXPECT_TRUE(screen.contains(desktop().frameRect(dialog))) << desktop().frameRect(dialog);
}

// What the program tells the compositor, as the Wayland client library logs it: the dialog's
// toplevel has the main window's as its parent. The log goes to a file: nobody reads the
// program's stderr while the test drives it, and a full pipe would stall the program.
class DialogOnWayland : public On<ColourDialog, Scenario>
{
protected:
    xt::TempDir logDir{"e2e-wayland-log"};

    void startProgram() override
    {
        xt::Environment env = desktop().environment();
        env["WAYLAND_DEBUG"] = "client";
        app.emplace(
            desktop().start("/bin/sh", {"-c", R"(exec "$0" 2>"$1")", program(), logFile()}, env));
        window = desktop().findClient(caption);
        driver.emplace(desktop(), window);
    }

    [[nodiscard]] std::string logFile() const { return (logDir.path() / "wayland.log").string(); }
    [[nodiscard]] std::string log() const
    {
        std::ifstream in(logFile());
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

// "xdg_toplevel@7" of a request such as ` -> xdg_toplevel@7.set_title("Colour")` in the log.
std::optional<std::string> toplevelTitled(const std::string& log, const std::string& title)
{
    const std::string request = ".set_title(\"" + title + "\")";
    const auto at = log.find(request);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const auto start = log.rfind("xdg_toplevel@", at);
    return start == std::string::npos ? std::nullopt : std::optional(log.substr(start, at - start));
}

TEST_P(DialogOnWayland, IsAChildOfTheMainWindowForTheCompositor)
{
    open();
    const std::string requests = log();
    const auto main = toplevelTitled(requests, caption);
    const auto child = toplevelTitled(requests, dialogCaption);
    ASSERT_TRUE(main && child) << "no toplevels captioned in the log";
    EXPECT_NE(requests.find(*child + ".set_parent(" + *main + ")"), std::string::npos)
        << *child << " is not made a child of " << *main;
    desktop().pressKey("Escape");
    waitClosed();
    desktop().requestClose(window);
    ASSERT_EQ(app->waitExit(5s), xt::exited(0));
}

INSTANTIATE_TEST_SUITE_P(Lanes, DialogOnWayland, testing::ValuesIn(lanes({xt::Lane::Wayland})),
                         laneName);

struct Placement
{
    const char* name;
    xt::Lanes lanes;
    std::optional<xt::Point> mainAt;  // the main window's frame; nullopt: where it was created
    friend void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }
};

class DialogPlacement : public On<ColourDialog, Placement>
{};

TEST_P(DialogPlacement, TransientForTheMainWindowAndCentredOverIt)
{
    const Placement& p = param();
    if (p.mainAt) {
        desktop().x11Display().moveResize(window, p.mainAt->x, p.mainAt->y, client().width,
                                          client().height);
        ASSERT_TRUE(desktop().waitUntil([&] {
            return desktop().frameRect(window).topLeft() == *p.mainAt;
        })) << "the main window is at "
            << desktop().frameRect(window);
    }
    open();
    EXPECT_EQ(desktop().x11Display().transientFor(dialog), window);
    EXPECT_TRUE(desktop().x11Display().netWmState(dialog).contains("_NET_WM_STATE_MODAL"));

    const xt::Rect owner = desktop().frameRect(window);
    const xt::Rect frame = desktop().frameRect(dialog);
    const xt::Rect screen = desktop().screenRect();
    const int x = std::clamp(owner.centre().x - frame.width / 2, 0, screen.width - frame.width);
    const int y = std::clamp(owner.centre().y - frame.height / 2, 0, screen.height - frame.height);
    constexpr int slack = 4;
    EXPECT_NEAR(frame.x, x, slack) << "dialog " << frame << " over " << owner;
    EXPECT_NEAR(frame.y, y, slack) << "dialog " << frame << " over " << owner;
}

// A Wayland client cannot place its windows: the compositor does.
INSTANTIATE_TEST_SUITE_P(Owners, DialogPlacement,
                         testing::ValuesIn(onLanes(std::vector<Placement>{
                             {"AsCreatedSoClampedAtTheTop", xt::x11Only, std::nullopt},
                             {"MidScreen", xt::x11Only, xt::Point{420, 380}},
                             {"NearTheBottomSoClamped", xt::x11Only, xt::Point{880, 840}}})),
                         laneCaseName<Placement>);

INSTANTIATE_TEST_SUITE_P(Lanes, Dialog, testing::ValuesIn(lanes(xt::allLanes)), laneName);
INSTANTIATE_TEST_SUITE_P(Lanes, DialogOnX11, testing::ValuesIn(lanes(xt::x11Only)), laneName);

}  // namespace
}  // namespace e2e
