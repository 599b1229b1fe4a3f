// The colour dialog through the accessibility bus, as a screen reader's user meets it: found,
// read and worked by its accessible objects' actions, values and texts alone, and the outcome
// read back as pixels from the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "fw/colour_model.h"
#include "fw/colour_text.h"
#include "support.h"
#include "xt/atspi.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;
using xt::atspi::Object;

// Both the X11 window title open() looks for and the default of dialogTitle. A fixture that starts
// the program in another language replaces dialogTitle, not this.
constexpr const char* dialogCaption = "Colour";
constexpr xt::Rgb red = 0xFF0000;
constexpr const char* basicGrid = "Basic colours";
constexpr const char* customGrid = "Custom colours";
constexpr const char* hexField = "Colour as hex or name";

// The place of a colour in the palette, counted row by row: black gives 40, the first swatch of
// the last row. A colour listed twice gives its first place. One that is not listed gives the
// palette's size, which is no swatch's index, so callers pass only basic colours.
int basicIndexOf(COLORREF colour)
{
    const auto& all = fw::colour::basicColours();
    return static_cast<int>(std::find(all.begin(), all.end(), colour) - all.begin());
}

// Joins the labels with commas. Comparing names(focused()) with one label therefore checks two
// things at once: that this object has the focus and that no other does, since a second one would
// lengthen the text. An empty list reads "none", so a failure message is never blank.
std::string names(const std::vector<Object>& objects)
{
    std::string all;
    for (const Object& o : objects) {
        all += (all.empty() ? "" : ", ") + o.label();
    }
    return all.empty() ? "none" : all;
}

class AccessibleDialog : public OnX11<ProgramTest>
{
protected:
    // Optional because the client is made from a session whose accessibility has been started,
    // which happens in SetUp() and not at construction.
    std::optional<xt::atspi::Client> atspi;
    Object program;
    Object dialog;
    xt::WindowId dialogWindow = 0;
    // The language the program starts in, by LANGUAGE, and the dialog's caption in it.
    std::string language;
    std::string dialogTitle = dialogCaption;

    // With --choose: the dialog alone, without the main window.
    [[nodiscard]] virtual bool alone() const { return false; }

    void SetUp() override
    {
        OnX11<ProgramTest>::SetUp();
        session().startAccessibility();
        atspi.emplace(session());
        if (alone()) {
            app.emplace(session().start(e2e::program(), {"--choose"}));
            program = atspi->application(app->pid());
            return;
        }
        if (language.empty()) {
            launch();
        } else {
            xt::Environment env = session().environment();
            env["LANGUAGE"] = language;
            app.emplace(session().start(e2e::program(), {}, env));
            window = display().findClient(caption);
            driver.emplace(desktop(), window);
        }
        waitShown();
        ASSERT_TRUE(screenShows(desktop(), display().clientRect(window), whiteAroundButton));
        program = atspi->application(app->pid());
    }

    [[nodiscard]] Object mainButton() const { return program.find("push button", "Colour dialog"); }

    // Only direct children of the program are looked at, so these are its top-level dialogs; the
    // main window drops out by its role. Tests count the result to show that no second dialog came
    // up.
    [[nodiscard]] std::vector<Object> dialogs() const
    {
        std::vector<Object> found;
        for (Object& o : program.children()) {
            if (o.role() == "dialog") {
                found.push_back(std::move(o));
            }
        }
        return found;
    }

    // Opens the dialog by the main window's button's action, and waits until it has the
    // keyboard and one of its objects the focus.
    void open()
    {
        if (!alone()) {
            mainButton().doAction("Press");
        }
        dialogWindow = display().findClient(dialogTitle);
        ASSERT_TRUE(atspi->waitUntil([&] {
            const std::vector<Object> up = dialogs();
            if (up.size() != 1) {
                return false;
            }
            dialog = up.front();
            return display().activeWindow() == dialogWindow && !focused().empty();
        })) << "the dialog did not come up on the bus with the focus in it";
    }

    // Every object of the program that says it has the focus.
    [[nodiscard]] std::vector<Object> focused() const
    {
        // The search starts at the program and not at the dialog, so a focus wrongly left in the
        // main window is counted too.
        return program.findAll([](const Object& o) { return o.has("focused"); });
    }

    [[nodiscard]] Object grid(const char* name) const { return dialog.find("table", name); }
    // Turns an index counted row by row into a cell: with 8 columns, 43 is row 5, column 3. The
    // custom grid has as many columns, so the same sum serves both.
    [[nodiscard]] Object swatch(const char* gridName, int index) const
    {
        return grid(gridName).cellAt(index / fw::colour::BasicColumns,
                                     index % fw::colour::BasicColumns);
    }
    [[nodiscard]] Object button(const char* name) const { return dialog.find("push button", name); }

    // Every checked swatch of both grids, as "grid:index".
    [[nodiscard]] std::vector<std::string> checkedSwatches() const
    {
        // Both grids are read even when a test cares about one: comparing the result with a single
        // entry then proves that nothing else is checked in either. The children are taken to come
        // row by row, which makes the index the one swatch() takes.
        std::vector<std::string> checked;
        for (const char* g : {basicGrid, customGrid}) {
            const std::vector<Object> cells = grid(g).children();
            for (std::size_t i = 0; i < cells.size(); ++i) {
                if (cells[i].has("checked")) {
                    checked.push_back(std::string(g) + ":" + std::to_string(i));
                }
            }
        }
        return checked;
    }

    // The name changes announced since the events were last cleared, by object.
    [[nodiscard]] std::map<std::string, int> nameEvents() const
    {
        atspi->settle(program);
        std::map<std::string, int> bySource;
        for (const xt::atspi::Event& e : atspi->events()) {
            // A notification is named with what it has to say, each time it speaks.
            if (e.type == "object:property-change:accessible-name" &&
                e.source.role() != "notification") {
                ++bySource[e.source.label() + " (" + e.source.description() + ")"];
            }
        }
        return bySource;
    }

    // Looks only at objects that were announced, and does not stop at the first failure, so every
    // object named too often is reported.
    void expectEachNamedOnce() const
    {
        for (const auto& [source, count] : nameEvents()) {
            EXPECT_EQ(count, 1) << source << " was named " << count << " times on opening";
        }
    }

    void expand()
    {
        button("Define Custom Colours").doAction("Press");
        // Waits for the state "showing", not just for the slider to be found, because an object
        // can be on the bus while it is hidden.
        ASSERT_TRUE(atspi->waitUntil([&] {
            return dialog.find("slider", "Luminance bar").has("showing");
        })) << "the editor did not open";
    }

    // OK by its action; the dialog goes and the window shows `colour`.
    void acceptShows(xt::Rgb colour)
    {
        button("OK").doAction("Press");
        ASSERT_TRUE(display().waitUntil([&] { return !display().exists(dialogWindow); }))
            << "the dialog is still up";
        EXPECT_TRUE(
            screenShows(desktop(), display().clientRect(window), filledAroundButton(colour)));
        // The main window is a frame that says the colour it is painted.
        const Object frame = program.find("frame", caption);
        const std::string spoken = fw::colour::describeColour(RGB(static_cast<BYTE>(colour >> 16U),
                                                                  static_cast<BYTE>(colour >> 8U),
                                                                  static_cast<BYTE>(colour)));
        EXPECT_TRUE(atspi->waitUntil([&] { return frame.description() == spoken; }))
            << frame.description();
        EXPECT_TRUE(describedAs(frame, spoken)) << "no event said " << spoken;
    }

    // A description change of `source` reached the bus with that text in it, as screen readers
    // speak it.
    [[nodiscard]] bool describedAs(const Object& source, const std::string& text) const
    {
        atspi->settle(program);
        return std::ranges::any_of(atspi->events(), [&](const xt::atspi::Event& e) {
            return e.type == "object:property-change:accessible-description" &&
                   e.source == source && e.text == text;
        });
    }
};

// ---- The whole task through the bus alone: a swatch by any of its actions.

struct SwatchChoice
{
    const char* name;
    COLORREF colour;
    std::vector<const char*> actions;  // done in turn on the swatch of that colour
    friend void PrintTo(const SwatchChoice& c, std::ostream* os) { *os << c.name; }
};

// Each case runs the same choice with other actions, so every action must have all the effects of
// a click: the text, the checked and selected states, the focus and the colour accepted.
class SwatchAction : public AccessibleDialog, public testing::WithParamInterface<SwatchChoice>
{};

TEST_P(SwatchAction, ChoosesTheColourAsAClickDoes)
{
    const SwatchChoice& c = GetParam();
    open();
    const int index = basicIndexOf(c.colour);
    const Object chosen = swatch(basicGrid, index);
    for (const char* action : c.actions) {
        chosen.doAction(action);
    }
    const std::string hex = fw::colour::formatColourText(c.colour);
    // The text field is read without expand(), so the dialog must keep it up to date while the
    // editor is closed.
    ASSERT_TRUE(atspi->waitUntil([&] { return dialog.find("text", hexField).text() == hex; }))
        << "the colour's text shows " << dialog.find("text", hexField).text();
    EXPECT_EQ(checkedSwatches(),
              std::vector<std::string>{"Basic colours:" + std::to_string(index)});
    EXPECT_TRUE(chosen.has("selected"));
    EXPECT_EQ(names(focused()), chosen.label());
    // A COLORREF keeps red in its lowest byte and xt::Rgb keeps it in the highest, so the bytes
    // are taken apart and put together again: RGB(0, 0, 255) is 0xFF0000 as a number and becomes
    // 0x0000FF.
    acceptShows(static_cast<xt::Rgb>(GetRValue(c.colour)) << 16U |
                static_cast<xt::Rgb>(GetGValue(c.colour)) << 8U | GetBValue(c.colour));
}

// Toggle must behave as on a radio button and not as on a check box: a second Toggle, or one on
// black, which is checked from the opening, leaves the swatch chosen.
INSTANTIATE_TEST_SUITE_P(
    Actions, SwatchAction,
    testing::Values(SwatchChoice{"RedByPress", RGB(255, 0, 0), {"Press"}},
                    SwatchChoice{"RedByToggle", RGB(255, 0, 0), {"Toggle"}},
                    SwatchChoice{"RedBySetFocus", RGB(255, 0, 0), {"SetFocus"}},
                    SwatchChoice{
                        "BlueToggledTwiceStaysChosen", RGB(0, 0, 255), {"Toggle", "Toggle"}},
                    SwatchChoice{"CheckedBlackToggledStaysChosen", RGB(0, 0, 0), {"Toggle"}}),
    [](const testing::TestParamInfo<SwatchChoice>& p) { return p.param.name; });

// ---- The same with a colour typed through the fields' values and texts.

struct Action
{
    // A type of its own because the name is a const char* like a text to be typed; wrapped, the
    // variant can tell the two apart.
    const char* name;
};

struct Entry
{
    const char* role;
    const char* name;
    std::variant<double, const char*, Action> input;  // a value, a text for EditableText, an action
};

// The entries are worked in order on a dialog that opened on black, so a component no entry
// touches stays 0.
struct ValueTyping
{
    const char* name;
    std::vector<Entry> entries;
    xt::Rgb expected;
    friend void PrintTo(const ValueTyping& t, std::ostream* os) { *os << t.name; }
};

class TypedThroughTheBus : public AccessibleDialog, public testing::WithParamInterface<ValueTyping>
{};

TEST_P(TypedThroughTheBus, GivesExactlyThatColour)
{
    const ValueTyping& t = GetParam();
    open();
    expand();
    for (const Entry& e : t.entries) {
        // The role is needed as well as the name: "Hue" and "Saturation" each name both a spin
        // button and a slider.
        const Object field = dialog.find(e.role, e.name);
        if (const double* v = std::get_if<double>(&e.input)) {
            ASSERT_TRUE(field.setValue(*v)) << field;
        } else if (const Action* a = std::get_if<Action>(&e.input)) {
            // The value is noted before the action, since only a change shows that it was carried
            // out. An entry must therefore really move its field: Increase on a field already at
            // its maximum would wait in vain.
            const double before = field.value()->current;
            field.doAction(a->name);
            ASSERT_TRUE(atspi->waitUntil([&] { return field.value()->current != before; }))
                << a->name << " did not move " << field;
        } else {
            ASSERT_TRUE(field.setText(std::get<const char*>(e.input))) << field;
        }
    }
    acceptShows(t.expected);
}

// Numbers are written as 255.0 because the variant does not take an int for its double. Red set to
// 300 ends at 255 and, from black, gives pure red. The text "200" gives 0xC8. In the last case 254
// goes up to 255 and 2 down to 1, with blue still 0, hence 0xFF0100.
INSTANTIATE_TEST_SUITE_P(
    Values, TypedThroughTheBus,
    testing::Values(ValueTyping{"Rgb_255_0_0",
                                {{"spin button", "Red", 255.0},
                                 {"spin button", "Green", 0.0},
                                 {"spin button", "Blue", 0.0}},
                                red},
                    ValueTyping{"Rgb_1_2_3",
                                {{"spin button", "Red", 1.0},
                                 {"spin button", "Green", 2.0},
                                 {"spin button", "Blue", 3.0}},
                                0x010203},
                    ValueTyping{"RedAboveItsRangeIsClamped", {{"spin button", "Red", 300.0}}, red},
                    ValueTyping{"HslSpinButtons",
                                {{"spin button", "Hue", 0.0},
                                 {"spin button", "Saturation", 240.0},
                                 {"spin button", "Luminance", 120.0}},
                                red},
                    ValueTyping{"FieldAndBar",
                                {{"slider", "Hue", 0.0},
                                 {"slider", "Saturation", 240.0},
                                 {"slider", "Luminance bar", 120.0}},
                                red},
                    ValueTyping{"HexText", {{"text", hexField, "#3A6EA5"}}, 0x3A6EA5},
                    ValueTyping{"ColourName", {{"text", hexField, "teal"}}, 0x008080},
                    ValueTyping{
                        "RedTextIntoTheSpinButton", {{"spin button", "Red", "200"}}, 0xC80000},
                    ValueTyping{"IncreaseAndDecreaseActions",
                                {{"spin button", "Red", 254.0},
                                 {"spin button", "Red", Action{"Increase"}},
                                 {"spin button", "Green", 2.0},
                                 {"spin button", "Green", Action{"Decrease"}}},
                                0xFF0100}),
    [](const testing::TestParamInfo<ValueTyping>& p) { return p.param.name; });

// ---- What a screen reader is told.

TEST_F(AccessibleDialog, DialogIsOneModalDialogNamedAfterItsCaption)
{
    open();
    EXPECT_EQ(dialog.name(), "Colour");
    EXPECT_TRUE(dialog.has("modal")) << "states of " << dialog;
    EXPECT_TRUE(dialog.has("active"));
    EXPECT_EQ(dialogs().size(), 1U);
}

TEST_F(AccessibleDialog, GridsAreTablesOfSelectableRadioButtonsOneChecked)
{
    open();
    // The row counts follow from the model: 16 custom colours in 8 columns make 2 rows, under the
    // same checks as the 6 basic ones.
    const std::vector<std::pair<const char*, int>> grids{
        {basicGrid, fw::colour::BasicRows},
        {customGrid, fw::colour::CustomCount / fw::colour::BasicColumns}};
    for (const auto& [name, rows] : grids) {
        const Object table = grid(name);
        // Fatal, because the loops below ask for cells by these sizes.
        ASSERT_EQ(table.tableSize(), std::pair(rows, fw::colour::BasicColumns)) << name;
        // The focus belongs to a swatch. A table claiming it as well would give a screen reader
        // two focused objects.
        EXPECT_FALSE(table.has("focused")) << name;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < fw::colour::BasicColumns; ++c) {
                const Object cell = table.cellAt(r, c);
                ASSERT_TRUE(cell) << name << " " << r << "," << c;
                EXPECT_EQ(cell.role(), "radio button");
                EXPECT_TRUE(cell.has("selectable"));
                // Goes the other way round from cellAt(): the cell must report the very place it
                // was fetched from, or a reader would speak the wrong position.
                EXPECT_EQ(table.rowColumnOf(cell), std::pair(r, c)) << cell;
                // Spoken positions count from 1, so the cell at 0,0 is "row 1, column 1".
                EXPECT_EQ(cell.description(),
                          "row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1));
                const std::vector<std::string> actions = cell.actions();
                // Other actions may be offered too; only the lack of one of these fails.
                for (const char* a : {"Press", "Toggle", "SetFocus"}) {
                    EXPECT_NE(std::find(actions.begin(), actions.end(), a), actions.end())
                        << cell << " lacks " << a;
                }
                if (std::string(name) == basicGrid) {
                    const int index = r * fw::colour::BasicColumns + c;
                    const COLORREF colour =
                        fw::colour::basicColours().at(static_cast<std::size_t>(index));
                    EXPECT_EQ(cell.name(), fw::colour::describeColour(colour));
                } else {
                    // The number runs on across the rows and starts at 1: row 1, column 7 is 8 + 7
                    // + 1, custom colour 16. All are white in a fresh run.
                    EXPECT_EQ(cell.name(),
                              "custom colour " +
                                  std::to_string(r * fw::colour::BasicColumns + c + 1) +
                                  ", white, #FFFFFF");
                }
            }
        }
    }
    const int blackIndex = basicIndexOf(RGB(0, 0, 0));
    EXPECT_EQ(checkedSwatches(),
              std::vector<std::string>{"Basic colours:" + std::to_string(blackIndex)});
    EXPECT_TRUE(swatch(basicGrid, blackIndex).has("selected"));
}

TEST_F(AccessibleDialog, SwatchesOfOneColourSoundApart)
{
    open();
    std::set<std::pair<std::string, std::string>> heard;
    // The name and description together are what tells swatches apart. emplace() refuses a pair
    // already in the set, so `second` is false at the first repeat.
    for (const Object& cell : grid(basicGrid).children()) {
        EXPECT_TRUE(heard.emplace(cell.name(), cell.description()).second)
            << cell << " sounds like another swatch: " << cell.description();
    }
}

TEST_F(AccessibleDialog, ExactlyOneObjectHasTheFocus)
{
    open();
    EXPECT_EQ(names(focused()), swatch(basicGrid, basicIndexOf(RGB(0, 0, 0))).label());
    display().pressKey("Up");
    // One row is 8 indexes, so Up from black at 40 lands on 32.
    const Object above = swatch(basicGrid, basicIndexOf(RGB(0, 0, 0)) - fw::colour::BasicColumns);
    ASSERT_TRUE(atspi->waitUntil([&] { return above.has("focused"); }));
    EXPECT_EQ(names(focused()), above.label());
    display().pressKey("Tab");
    // Where Tab goes is left open: the test waits only for the swatch to lose the focus, then
    // requires that exactly one object has it.
    ASSERT_TRUE(atspi->waitUntil([&] { return !above.has("focused"); }));
    EXPECT_EQ(focused().size(), 1U) << names(focused());
    expand();
    // Opening the editor moves the focus into its field, and the text compared is the label, made
    // of role and name.
    EXPECT_EQ(names(focused()), "panel 'Hue and saturation field'");
}

// While the dialog is built each object is named once, from nothing; after that a name is
// announced only when it changes.
TEST_F(AccessibleDialog, NoEventsForNamesThatDidNotChange)
{
    open();
    expectEachNamedOnce();
    atspi->clearEvents();
    const Object right = swatch(basicGrid, basicIndexOf(RGB(0, 0, 0)) + 1);
    display().pressKey("Right");
    ASSERT_TRUE(atspi->waitUntil([&] { return right.has("focused"); }));
    EXPECT_EQ(nameEvents(), (std::map<std::string, int>{})) << "on a key press";
    expand();
    swatch(customGrid, 3).doAction("Press");
    ASSERT_TRUE(dialog.find("spin button", "Red").setValue(10));
    atspi->clearEvents();
    button("Add to Custom Colours").doAction("Press");
    const Object added = swatch(customGrid, 3);
    ASSERT_TRUE(atspi->waitUntil([&] { return added.name().ends_with("#0AFFFF"); })) << added;
    EXPECT_EQ(nameEvents(),
              (std::map<std::string, int>{{added.label() + " (" + added.description() + ")", 1}}))
        << "on adding a custom colour";
    const std::vector<Object> told =
        dialog.findAll([](const Object& o) { return o.role() == "notification"; });
    ASSERT_EQ(told.size(), 1U);
    const std::string colour = added.name().substr(std::string("custom colour 4, ").size());
    EXPECT_EQ(told.front().name(), "Custom colour 4 is now " + colour);
}

// ---- The dialog alone, as --choose runs it, says what it says from the main window.

class AccessibleChooser : public AccessibleDialog
{
protected:
    [[nodiscard]] bool alone() const override { return true; }
};

TEST_F(AccessibleChooser, AnnouncesTheDialogAsFromTheMainWindowAndOkPrints)
{
    open();
    EXPECT_EQ(dialog.name(), "Colour");
    EXPECT_TRUE(dialog.has("modal")) << "states of " << dialog;
    EXPECT_TRUE(dialog.has("active"));
    EXPECT_EQ(dialogs().size(), 1U);
    EXPECT_EQ(program.children().size(), 1U) << "more than the dialog on the bus";
    expectEachNamedOnce();
    const int blackIndex = basicIndexOf(RGB(0, 0, 0));
    EXPECT_EQ(names(focused()), swatch(basicGrid, blackIndex).label());
    EXPECT_EQ(checkedSwatches(),
              std::vector<std::string>{"Basic colours:" + std::to_string(blackIndex)});
    EXPECT_EQ(grid(customGrid).tableSize(), std::pair(2, fw::colour::BasicColumns));

    swatch(basicGrid, basicIndexOf(RGB(255, 0, 0))).doAction("Press");
    ASSERT_TRUE(
        atspi->waitUntil([&] { return dialog.find("text", hexField).text() == "#FF0000"; }));
    button("OK").doAction("Press");
    ASSERT_EQ(app->waitExit(10s), xt::exited(0));
    EXPECT_EQ(app->out(), "#ff0000\n");
    EXPECT_EQ(app->err(), "");
    app.reset();
}

// Where a translation puts the define button's mnemonic inside its text, the name a screen
// reader says is still the plain one, and it is announced once.
class AccessibleDialogInJapanese : public AccessibleDialog
{
protected:
    // Set in the constructor because SetUp(), which starts the program, runs after it and reads
    // the language there.
    AccessibleDialogInJapanese()
    {
        language = "ja";
        dialogTitle = "色の設定";
    }
};

TEST_F(AccessibleDialogInJapanese, NamesTheDefineButtonPlainlyAndOnce)
{
    open();
    EXPECT_TRUE(dialog.find("push button", "色の作成")) << "no define button named 色の作成";
    expectEachNamedOnce();
}

// One row of expectations, used for the spin buttons and again for the sliders, whose range and
// value must agree with them.
struct SpinButton
{
    const char* name;
    int maximum;
    int redValue;  // with pure red chosen
};

TEST_F(AccessibleDialog, NumericFieldsAreSpinButtonsWithTheirRanges)
{
    open();
    swatch(basicGrid, basicIndexOf(RGB(255, 0, 0))).doAction("Press");
    expand();
    // Hue ends at 239, the other two at 240. On these scales pure red is hue 0, full saturation
    // 240 and half luminance 120.
    for (const SpinButton& s : {SpinButton{"Hue", 239, 0}, SpinButton{"Saturation", 240, 240},
                                SpinButton{"Luminance", 240, 120}, SpinButton{"Red", 255, 255},
                                SpinButton{"Green", 255, 0}, SpinButton{"Blue", 255, 0}}) {
        const Object field = dialog.find("spin button", s.name);
        const auto value = field.value();
        ASSERT_TRUE(value) << field;
        EXPECT_EQ(value->minimum, 0) << s.name;
        EXPECT_EQ(value->maximum, s.maximum) << s.name;
        EXPECT_EQ(value->current, s.redValue) << s.name;
        // Value and text are separate interfaces of one field, so both are read: they must not
        // disagree.
        EXPECT_EQ(field.text(), std::to_string(s.redValue)) << s.name;
        EXPECT_EQ(field.description(), "") << s.name;
    }
    // The third slider has a name of its own, "Luminance bar"; the other two share theirs with the
    // spin buttons and are told apart by role.
    for (const SpinButton& s : {SpinButton{"Hue", 239, 0}, SpinButton{"Saturation", 240, 240},
                                SpinButton{"Luminance bar", 240, 120}}) {
        const Object slider = dialog.find("slider", s.name);
        const auto value = slider.value();
        ASSERT_TRUE(value) << slider;
        EXPECT_EQ(value->minimum, 0) << s.name;
        EXPECT_EQ(value->maximum, s.maximum) << s.name;
        EXPECT_EQ(value->current, s.redValue) << s.name;
    }
}

TEST_F(AccessibleDialog, DefineButtonSaysWhetherTheEditorIsOpenAndKeepsItsAction)
{
    open();
    const Object define = button("Define Custom Colours");
    EXPECT_TRUE(define.has("expandable"));
    EXPECT_TRUE(define.has("collapsed"));
    EXPECT_FALSE(define.has("expanded"));
    expand();
    EXPECT_TRUE(define.has("expanded"));
    EXPECT_FALSE(define.has("collapsed"));
    // Being expandable must come on top of the button's ordinary action, not in its place.
    const std::vector<std::string> actions = define.actions();
    EXPECT_NE(std::find(actions.begin(), actions.end(), "Press"), actions.end());
    // Pressed again, it takes the user into the open editor.
    swatch(basicGrid, 0).doAction("SetFocus");
    // expand() had already put the focus in the panel. It was moved to a swatch first, so that
    // only this press can bring it back there.
    define.doAction("Press");
    EXPECT_TRUE(atspi->waitUntil(
        [&] { return dialog.find("panel", "Hue and saturation field").has("focused"); }));
}

// ---- A blocked window runs no command.

TEST_F(AccessibleDialog, MainWindowsButtonDoesNothingWhileTheDialogIsUp)
{
    open();
    // Counted with the dialog already up, so any window the blocked button opens makes the number
    // differ.
    const std::size_t clients = display().clients().size();
    mainButton().doAction("Press");
    // That nothing happens cannot be waited for. Instead the program and then the window manager
    // are given time to finish what they were sent; a second dialog would show in the counts after
    // that.
    atspi->settle(program);
    display().syncWindowManager();
    EXPECT_EQ(dialogs().size(), 1U);
    EXPECT_EQ(display().clients().size(), clients);
    swatch(basicGrid, basicIndexOf(RGB(255, 0, 0))).doAction("Press");
    acceptShows(red);
    // The main window alone is left: the press made while it was blocked was not kept and carried
    // out once the dialog closed.
    EXPECT_EQ(display().clients(), std::vector<xt::WindowId>{window});
    // Unblocked, it works again.
    open();
    button("Cancel").doAction("Press");
    ASSERT_TRUE(display().waitUntil([&] { return !display().exists(dialogWindow); }));
    // Cancel leaves the colour accepted before, so the window is still red and not black, on which
    // the dialog opened.
    EXPECT_TRUE(screenShows(desktop(), display().clientRect(window), filledAroundButton(red)));
}

// ---- A text that is no colour is refused, and the refusal is said.

TEST_F(AccessibleDialog, MisspeltColourNameKeepsTheDialogOpenAndSaysWhy)
{
    open();
    expand();
    const Object text = dialog.find("text", hexField);
    ASSERT_TRUE(text.setText("tael"));
    ASSERT_TRUE(atspi->waitUntil([&] { return text.description().starts_with("Not a colour"); }))
        << "the field says: " << text.description();
    EXPECT_TRUE(describedAs(text, text.description()));
    button("OK").doAction("Press");
    // Refused, OK hands the keyboard to the text to be put right.
    ASSERT_TRUE(atspi->waitUntil([&] { return text.has("focused"); }))
        << "focused: " << names(focused());
    EXPECT_EQ(dialogs().size(), 1U) << "OK took a text that is no colour";
    EXPECT_TRUE(display().exists(dialogWindow));
    ASSERT_TRUE(text.setText("teal"));
    EXPECT_TRUE(atspi->waitUntil([&] { return !text.description().starts_with("Not a colour"); }));
    acceptShows(0x008080);
}

// An assistive tool can press Pick from Screen while the dialog is minimised, where nothing can
// be grabbed to: the pick says so, rather than blame another program, and the dialog stays.
TEST_F(AccessibleDialog, APickPressedOnTheMinimisedDialogSaysItIsNotOnTheScreen)
{
    open();
    expand();
    display().iconify(dialogWindow);
    ASSERT_TRUE(display().waitUntil(
        [&] { return display().wmState(dialogWindow) == xt::WmState::Iconic; }));
    button("Pick from Screen").doAction("Press");
    const std::string line =
        "colour-dialog: cannot pick from the screen: the dialog is not on the screen\n";
    EXPECT_TRUE(display().waitUntil([&] { return app->err() == line; })) << app->err();
    EXPECT_TRUE(display().exists(dialogWindow));
    // The run ends as another client's destruction of its window ends it, so that the line
    // checked here is the only one.
    display().destroyWindow(window);
    ASSERT_TRUE(app->waitExit(xt::defaultTimeout));
    EXPECT_EQ(app->err(), line);
    app.reset();
}

}  // namespace
}  // namespace e2e
