// `colour-dialog --choose`: the colour dialog alone, as a script runs it. What it prints on OK
// is the colour chosen on the screen; every other way out prints nothing and has its own code.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialog_screen.h"
#include "fw/startup_options.h"
#include "support.h"
#include "xt/cover_window.h"
#include "xt/display.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr xt::Rgb black = 0x000000;
constexpr xt::Rgb red = 0xFF0000;
constexpr xt::Rgb blue = 0x0000FF;
constexpr xt::Rgb typed = 0x3A6EA5;
// A window of the bed's in the screen's corner, well clear of the dialog at its centre.
constexpr xt::Rect pickArea{20, 20, 60, 60};
constexpr xt::Rgb pickColour = 0x204060;
// The loupe's window: 9 pixels enlarged ten times, in a frame.
constexpr int loupeWidth = 9 * 10 + 2;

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
    Destroyed  // by another X client, as xdotool windowclose does
};

class Chooser : public ProgramTest
{
protected:
    xt::WindowId dialog = 0;
    Swatches swatches;

    // Starts the program with --choose and `args`, and waits for its dialog.
    void choose(const std::vector<std::string>& args = {})
    {
        std::vector<std::string> all{"--choose"};
        all.insert(all.end(), args.begin(), args.end());
        app.emplace(desktop().start(program(), all));
        dialog = desktop().findClient(dialogCaption);
        swatches = waitForSwatches(desktop(), dialog, "the dialog did not come up");
    }

    void answer(Route route) const
    {
        switch (route) {
            case Route::OkButton:
                desktop().click(dialogButton(desktop(), dialog, swatches, 1));
                break;
            case Route::Enter:
                desktop().pressKey("Return");
                break;
            case Route::KeypadEnter:
                desktop().pressKey("KP_Enter");
                break;
            case Route::CancelButton:
                desktop().click(dialogButton(desktop(), dialog, swatches, 3));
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
            case Route::Destroyed:
                desktop().x11Display().destroyWindow(dialog);
                break;
        }
    }

    // The program has ended with `code` and printed `out`.
    void expectExit(int code, const std::string& out)
    {
        ASSERT_EQ(app->waitExit(10s), xt::exited(code));
        EXPECT_EQ(app->out(), out);
    }

    // Types `text` over what the colour's text field holds.
    void typeText(const std::string& text) const
    {
        desktop().pressKeys("alt+x");
        desktop().pressKeys("ctrl+a");
        desktop().typeText(text);
    }

    // What it printed is each test's own; nothing on stderr.
    void TearDown() override
    {
        if (app) {
            EXPECT_EQ(app->err(), "");
        }
    }
};

class ChooseAlone : public On<Chooser, Scenario>
{};

TEST_P(ChooseAlone, IsTheOnlyWindowANormalOneOpenOnBlack)
{
    choose();
    EXPECT_EQ(desktop().clients(), std::vector<xt::WindowId>{dialog});
    EXPECT_EQ(desktop().caption(dialog), dialogCaption);
    EXPECT_TRUE(desktop().screenRect().contains(desktop().frameRect(dialog)))
        << desktop().frameRect(dialog);
    EXPECT_EQ(selectedIn(desktop(), dialog, swatches.basic), std::vector<int>{basicIndexOf(black)});
    if (const xt::Display* x = desktop().x11()) {
        // What a task list goes by: a normal window, transient for none, not skipped.
        EXPECT_EQ(x->transientFor(dialog), std::nullopt);
        EXPECT_EQ(x->atomNames(dialog, "_NET_WM_WINDOW_TYPE"),
                  std::set<std::string>{"_NET_WM_WINDOW_TYPE_NORMAL"});
        EXPECT_FALSE(x->netWmState(dialog).contains("_NET_WM_STATE_SKIP_TASKBAR"));
    }
    answer(Route::Escape);
    expectExit(fw::ExitCancelled, "");
}

// ---- OK prints the colour chosen, however it was chosen, in each format.

enum class Way
{
    Nothing,
    Mouse,         // a click on the blue swatch
    Keys,          // from black, Up four times: red
    Text,          // #3A6EA5 typed into the colour's text
    Fields,        // hue 20, sat 240, lum 120 typed into their fields: #FF8000
    FromTheScreen  // picked from a window of the bed's
};

struct Choice
{
    const char* name;
    xt::Lanes lanes;
    std::vector<std::string> args;
    Way way;
    Route ok;
    std::string out;
    friend void PrintTo(const Choice& c, std::ostream* os) { *os << c.name; }
};

class ChooseOk : public On<Chooser, Choice>
{
protected:
    std::optional<xt::CoverWindow> cover;

    void SetUp() override
    {
        Chooser::SetUp();
        if (param().way == Way::FromTheScreen) {
            cover.emplace(display(), pickArea, pickColour);
            cover->show();
        }
    }

    // The loupe is waited for before anything else: its grab comes first, and a check of the
    // bed's own for a grab must not race it.
    void pickFromTheScreen() const
    {
        const auto loupeUp = [&] {
            const std::vector<xt::WindowId> windows = display().viewableTopLevels();
            return std::any_of(windows.begin(), windows.end(), [&](xt::WindowId w) {
                try {
                    return display().topLevelGeometry(w).width == loupeWidth;
                } catch (const xt::Error&) {
                    return false;  // gone while it was looked at
                }
            });
        };
        desktop().pressKeys("alt+p");
        ASSERT_TRUE(desktop().waitUntil(loupeUp)) << "no loupe came up";
        desktop().click(pickArea.centre());
        ASSERT_TRUE(desktop().waitUntil([&] { return !loupeUp() && display().canGrabInput(); }))
            << "the pick did not end";
        // The preview's new half shows it.
        ASSERT_TRUE(
            screenShows(desktop(), desktop().clientRect(dialog), [](const xt::Image& image) {
                int count = 0;
                for (int y = 0; y < image.height(); ++y) {
                    for (int x = 0; x < image.width(); ++x) {
                        count += image.pixel(x, y) == pickColour ? 1 : 0;
                    }
                }
                std::optional<std::string> complaint;
                if (count < 20 * 20) {
                    complaint = std::to_string(count) + " pixels of the colour picked";
                }
                return complaint;
            }));
    }

    void chooseSomeWay(Way way)
    {
        switch (way) {
            case Way::Nothing:
                break;
            case Way::Mouse:
                pickSwatch(desktop(), dialog, swatches.basic, basicIndexOf(blue));
                break;
            case Way::Keys:
                for (int i = 0; i < 4; ++i) {
                    desktop().pressKey("Up");
                }
                break;
            case Way::Text:
                typeText("#3A6EA5");
                break;
            case Way::Fields:
                for (const auto& [mnemonic, value] :
                     {std::pair{"alt+h", "20"}, {"alt+s", "240"}, {"alt+l", "120"}}) {
                    desktop().pressKeys(mnemonic);
                    desktop().typeText(value);
                }
                break;
            case Way::FromTheScreen:
                pickFromTheScreen();
                break;
        }
    }
};

TEST_P(ChooseOk, PrintsExactlyTheColourChosen)
{
    const Choice& c = param();
    choose(c.args);
    chooseSomeWay(c.way);
    answer(c.ok);
    expectExit(0, c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ChooseOk,
    testing::ValuesIn(onLanes(std::vector<Choice>{
        {"AtOnce", xt::allLanes, {}, Way::Nothing, Route::Enter, "#000000\n"},
        {"MouseHex", xt::allLanes, {}, Way::Mouse, Route::OkButton, "#0000ff\n"},
        {"MouseRgb",
         xt::allLanes,
         {"--format", "rgb"},
         Way::Mouse,
         Route::OkButton,
         "rgb(0, 0, 255)\n"},
        {"MouseHsl",
         xt::allLanes,
         {"--format=hsl"},
         Way::Mouse,
         Route::Enter,
         "hsl(240, 100%, 50%)\n"},
        {"KeysHex", xt::allLanes, {"--format=hex"}, Way::Keys, Route::Enter, "#ff0000\n"},
        {"KeysRgb",
         xt::allLanes,
         {"--format=rgb"},
         Way::Keys,
         Route::KeypadEnter,
         "rgb(255, 0, 0)\n"},
        {"KeysHsl",
         xt::allLanes,
         {"--format", "hsl"},
         Way::Keys,
         Route::Enter,
         "hsl(0, 100%, 50%)\n"},
        {"TextHex", xt::allLanes, {"--expanded"}, Way::Text, Route::Enter, "#3a6ea5\n"},
        {"TextRgb",
         xt::allLanes,
         {"--expanded", "--format", "rgb"},
         Way::Text,
         Route::OkButton,
         "rgb(58, 110, 165)\n"},
        // The dialog's hue 141 is 211.5 degrees, rounded up.
        {"TextHsl",
         xt::allLanes,
         {"--format", "hsl", "--expanded"},
         Way::Text,
         Route::Enter,
         "hsl(212, 48%, 44%)\n"},
        {"FieldsHex", xt::allLanes, {"--expanded"}, Way::Fields, Route::Enter, "#ff8000\n"},
        {"FieldsHsl",
         xt::allLanes,
         {"--expanded", "--format=hsl"},
         Way::Fields,
         Route::Enter,
         "hsl(30, 100%, 50%)\n"},
        // The portal, the picker on Wayland, has its cases on X11 with the bed's backend. The
        // focus is still on the black swatch, where Enter would pick black: OK is clicked.
        {"ScreenHex",
         xt::x11Only,
         {"--expanded"},
         Way::FromTheScreen,
         Route::OkButton,
         "#204060\n"},
        {"ScreenRgb",
         xt::x11Only,
         {"--expanded", "--format=rgb"},
         Way::FromTheScreen,
         Route::OkButton,
         "rgb(32, 64, 96)\n"},
        {"ScreenHsl",
         xt::x11Only,
         {"--expanded", "--format=hsl"},
         Way::FromTheScreen,
         Route::OkButton,
         "hsl(210, 50%, 25%)\n"}})),
    laneCaseName<Choice>);

// ---- Every other way out prints nothing, with a code of its own.

struct Cancel
{
    const char* name;
    xt::Lanes lanes;
    Route route;
    friend void PrintTo(const Cancel& c, std::ostream* os) { *os << c.name; }
};

class ChooseCancel : public On<Chooser, Cancel>
{};

TEST_P(ChooseCancel, PrintsNothingAndExitsWithItsCode)
{
    choose();
    // A colour was chosen, and is not what counts.
    pickSwatch(desktop(), dialog, swatches.basic, basicIndexOf(red));
    answer(param().route);
    expectExit(fw::ExitCancelled, "");
}

// The bed's sway draws no title bar, so no close box.
INSTANTIATE_TEST_SUITE_P(Routes, ChooseCancel,
                         testing::ValuesIn(onLanes(std::vector<Cancel>{
                             {"CancelButton", xt::allLanes, Route::CancelButton},
                             {"Escape", xt::allLanes, Route::Escape},
                             {"CloseBox", xt::x11Only, Route::CloseBox},
                             {"CloseRequest", xt::allLanes, Route::CloseRequest},
                             {"AltF4", xt::allLanes, Route::AltF4},
                             {"Destroyed", xt::x11Only, Route::Destroyed}})),
                         laneCaseName<Cancel>);

// ---- What it opens on.

class ChooseOpening : public On<Chooser, Scenario>
{
protected:
    [[nodiscard]] xt::Rect dialogClient() const { return desktop().clientRect(dialog); }
    // Where the editor starts in the client area: right of the basic colours.
    [[nodiscard]] int editorLeft() const
    {
        return bounding(swatches.basic).right() + 8 - dialogClient().x;
    }
};

// Where the dialog's two rows of buttons start, going up from its bottom edge at `x`, which
// the Define and the OK buttons span: what is above is the swatches, the fields and the
// preview. (Whether Pick from Screen is enabled is settled while the dialog is up.)
int buttonRowsTop(const xt::Image& image, int x)
{
    const xt::Rgb background = image.pixel(0, image.height() - 1);
    int y = image.height() - 1;
    for (int row = 0; row < 2; ++row) {
        while (y > 0 && image.pixel(x, y) == background) {
            --y;
        }
        const xt::Rgb edge = image.pixel(x, y);
        --y;
        while (y > 0 && image.pixel(x, y) != edge) {
            --y;
        }
        --y;
    }
    return y;
}

// How many pixels of the editor show `colour`.
int countIn(const xt::Image& image, int left, xt::Rgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = left; x < image.width(); ++x) {
            count += image.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// The fields and the preview show the colour given, as they show it once it is picked from a
// custom swatch, but for the preview's old half, which shows the colour the dialog opened on.
TEST_P(ChooseOpening, ColourGivenIsShownInTheFieldsAndThePreview)
{
    choose({"--expanded", "--colour", "#3a6ea5"});
    // The preview's halves are drawn, and nothing changes any more.
    xt::Image given;
    xt::Image last;
    ASSERT_TRUE(desktop().waitUntil([&] {
        given = std::exchange(last, desktop().grab(dialogClient()));
        return given == last && countIn(given, editorLeft(), typed) >= 2 * 20 * 20;
    })) << "the preview does not show the colour given in both halves";
    const int left = editorLeft();
    const xt::Rect grid = bounding(swatches.basic);
    const int top = buttonRowsTop(given, grid.x + grid.width / 4 - dialogClient().x);
    answer(Route::Enter);
    expectExit(0, "#3a6ea5\n");

    choose({"--expanded", "--custom", "#3A6EA5"});
    pickSwatch(desktop(), dialog, swatches.custom, 0);
    EXPECT_TRUE(screenShows(desktop(), dialogClient(), [&](const xt::Image& picked) {
        std::optional<std::string> complaint;
        if (picked.width() != given.width() || picked.height() != given.height()) {
            complaint = "a dialog of another size";
            return complaint;
        }
        int oldHalf = 0;
        int differing = 0;
        for (int y = 0; y < top; ++y) {
            for (int x = left; x < given.width(); ++x) {
                const xt::Rgb a = given.pixel(x, y);
                const xt::Rgb b = picked.pixel(x, y);
                if (a == typed && b == black) {
                    ++oldHalf;
                } else if (a != b) {
                    ++differing;
                }
            }
        }
        if (differing != 0 || oldHalf < 20 * 20) {
            complaint = std::to_string(differing) + " pixels of the editor differ, " +
                        std::to_string(oldHalf) + " show the old half";
        }
        return complaint;
    }));
    answer(Route::Escape);
    expectExit(fw::ExitCancelled, "");
}

TEST_P(ChooseOpening, CustomColoursFillTheSwatchesFromTheFirst)
{
    choose({"--custom", "#112233, #445566,teal"});
    const std::vector<xt::Rgb> expected{0x112233, 0x445566, 0x008080};
    for (std::size_t i = 0; i < swatches.custom.size(); ++i) {
        EXPECT_TRUE(swatchShows(desktop(), swatches.custom[i],
                                i < expected.size() ? expected[i] : 0xFFFFFF))
            << "custom colour " << i;
    }
    answer(Route::Escape);
    expectExit(fw::ExitCancelled, "");
}

// A script keeps a palette itself: the second line of one run is the --custom of the next.
TEST_P(ChooseOpening, PrintCustomGivesThePaletteBackForTheNextRun)
{
    const std::vector<std::filesystem::path> before = desktop().userFiles();
    choose({"--expanded", "--custom", "#112233", "--print-custom"});
    typeText("#778899");
    desktop().pressKeys("alt+a");
    // Add goes on after the colours given.
    ASSERT_TRUE(swatchShows(desktop(), swatches.custom.at(1), 0x778899));
    answer(Route::Enter);
    std::string palette = "#112233,#778899";
    for (int i = 2; i < 16; ++i) {
        palette += ",#ffffff";
    }
    expectExit(0, "#778899\n" + palette + "\n");

    // Given all 16 back, the next Add still goes after the last that is not white.
    choose({"--expanded", "--custom", palette, "--print-custom"});
    EXPECT_TRUE(swatchShows(desktop(), swatches.custom.at(0), 0x112233));
    EXPECT_TRUE(swatchShows(desktop(), swatches.custom.at(1), 0x778899));
    typeText("#AABBCC");
    desktop().pressKeys("alt+a");
    ASSERT_TRUE(swatchShows(desktop(), swatches.custom.at(2), 0xAABBCC));
    answer(Route::Enter);
    palette.replace(palette.find("#ffffff"), 7, "#aabbcc");
    expectExit(0, "#aabbcc\n" + palette + "\n");
    // The palette is the script's to keep: the program wrote nothing.
    EXPECT_EQ(desktop().userFiles(), before);
}

INSTANTIATE_TEST_SUITE_P(Lanes, ChooseAlone, testing::ValuesIn(lanes(xt::allLanes)), laneName);
INSTANTIATE_TEST_SUITE_P(Lanes, ChooseOpening, testing::ValuesIn(lanes(xt::allLanes)), laneName);

// ---- In another language: the dialog speaks it, what it prints stays for a script to read.

struct Speech
{
    const char* name;
    xt::Lanes lanes;
    const char* lang;
    const char* caption;
    friend void PrintTo(const Speech& s, std::ostream* os) { *os << s.name; }
};

class ChooseInLanguage : public On<Chooser, Speech>
{};

TEST_P(ChooseInLanguage, TitlesTheDialogInItAndPrintsTheSameText)
{
    xt::Environment env = desktop().environment();
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        env.erase(variable);
    }
    env["LANG"] = param().lang;
    app.emplace(desktop().start(program(), {"--choose", "--format", "hsl", "--expanded"}, env));
    dialog = desktop().findClient(param().caption);
    swatches = waitForSwatches(desktop(), dialog, "the dialog did not come up");
    typeText("#3A6EA5");
    answer(Route::Enter);
    expectExit(0, "hsl(212, 48%, 44%)\n");
}

INSTANTIATE_TEST_SUITE_P(Languages, ChooseInLanguage,
                         testing::ValuesIn(onLanes(std::vector<Speech>{
                             {"German", xt::allLanes, "de_DE.UTF-8", "Farbe"},
                             {"Arabic", xt::allLanes, "ar_EG.UTF-8", "اللون"}})),
                         laneCaseName<Speech>);

// ---- Output that cannot be written.

class ChooseOnX11 : public OnX11<Chooser>
{};

// As for --help: a colour that went nowhere must not look like success.
TEST_F(ChooseOnX11, AWriteErrorOnStandardOutputIsAnErrorExit)
{
    app.emplace(desktop().start("/bin/sh", {"-c", R"(exec "$0" --choose >/dev/full)", program()}));
    dialog = desktop().findClient(dialogCaption);
    swatches = waitForSwatches(desktop(), dialog, "the dialog did not come up");
    answer(Route::Enter);
    ASSERT_EQ(app->waitExit(10s), xt::exited(fw::ExitCannotStart));
    EXPECT_EQ(app->out(), "");
    EXPECT_EQ(xt::lines(app->err()),
              std::vector<std::string>{"colour-dialog: write error: No space left on device"});
    app.reset();
}

}  // namespace
}  // namespace e2e
