// The colour dialog's model: conversions, palette, parsing, custom colours and dialog state.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "fw/colour_model.h"

namespace {

using namespace std::string_view_literals;
using fw::colour::basicColours;
using fw::colour::CustomColours;
using fw::colour::DialogState;
using fw::colour::Field;
using fw::colour::fromHsl;
using fw::colour::Hsl;
using fw::colour::Selection;
using fw::colour::toHsl;

constexpr COLORREF Red = RGB(255, 0, 0);
// Full green, which colourName calls "bright green" and parseColourText knows as "lime"; the name
// "green" means RGB(0, 128, 0) to both.
constexpr COLORREF Green = RGB(0, 255, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);
constexpr COLORREF Grey = RGB(128, 128, 128);
constexpr COLORREF Silver = RGB(192, 192, 192);
constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF White = RGB(255, 255, 255);
// 16,777,216, the number of values with an empty top byte.
constexpr std::size_t ColourCount = std::size_t{1} << 24U;

// Position of the first swatch equal to the colour, or -1. With equal swatches the first one wins,
// which is also what the dialog must select.
int basicIndex(COLORREF colour)
{
    const auto& basic = basicColours();
    const auto* const found = std::find(basic.begin(), basic.end(), colour);
    return found == basic.end() ? -1 : static_cast<int>(found - basic.begin());
}

// ---- Hue, saturation, luminance ------------------------------------------------------------

struct HslCase
{
    const char* what{};
    COLORREF colour{};
    Hsl hsl{};
};

TEST(Hsl, NamedColours)
{
    // By the usual formula steel blue has a largest channel of 153 and a smallest of 51: luminance
    // is 204 * 240 / 510 = 96, saturation 102 / 204 * 240 = 120, and hue 160 - 51 * 40 / 102 =
    // 140.
    const HslCase cases[] = {
        {"black", Black, {160, 0, 0}},
        {"white", White, {160, 0, 240}},
        {"red", Red, {0, 240, 120}},
        {"green", Green, {80, 240, 120}},
        {"blue", Blue, {160, 240, 120}},
        {"yellow", RGB(255, 255, 0), {40, 240, 120}},
        {"magenta", RGB(255, 0, 255), {200, 240, 120}},
        {"grey", Grey, {160, 0, 120}},
        {"silver", Silver, {160, 0, 181}},
        {"dark grey", RGB(64, 64, 64), {160, 0, 60}},
        {"maroon", RGB(128, 0, 0), {0, 240, 60}},
        {"dusky red", RGB(128, 64, 64), {0, 80, 90}},
        {"steel blue", RGB(0x33, 0x66, 0x99), {140, 120, 96}},
        {"plum", RGB(0x66, 0x44, 0x99), {176, 92, 104}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(toHsl(c.colour), c.hsl);
        // The way back must be exact, so the table can only list colours that the HSL scale is
        // able to hold.
        EXPECT_EQ(fromHsl(c.hsl), c.colour);
    }
}

TEST(Hsl, GreysHaveNoSaturationAndTheClassicHue)
{
    for (int v = 0; v <= 255; ++v) {
        const auto b = static_cast<BYTE>(v);
        const Hsl hsl = toHsl(RGB(b, b, b));
        EXPECT_EQ(hsl.sat, 0) << v;
        // Equal channels give no direction to derive a hue from, so a fixed one stands in: 160, as
        // for black, white and grey in the table above.
        EXPECT_EQ(hsl.hue, fw::colour::GreyHue) << v;
    }
    // Without saturation the hue has no say.
    EXPECT_EQ(fromHsl({0, 0, 120}), Grey);
    // 0 and 239 are the two ends of the hue range, and both give the same grey.
    EXPECT_EQ(fromHsl({239, 0, 120}), Grey);
}

TEST(Hsl, InputsAreClampedNotWrapped)
{
    // Clamps to {0, 240, 240}; at full luminance the result is white whatever the hue and
    // saturation.
    EXPECT_EQ(fromHsl({-5, 300, 500}), White);
    EXPECT_EQ(fromHsl({0, -1, -1}), Black);
    // 240 is past the last hue: it clamps to 239, a red with a touch of blue, not to 0.
    EXPECT_EQ(fromHsl({240, 240, 120}), fromHsl({239, 240, 120}));
    // One hue step is a fortieth of the way from red to magenta: 255 / 40 is about 6.4, hence the
    // 6 in blue.
    EXPECT_EQ(fromHsl({239, 240, 120}), RGB(255, 0, 6));
    // Wrapping would turn -1 into 239 and give RGB(255, 0, 6) instead of pure red.
    EXPECT_EQ(fromHsl({-1, 240, 120}), Red);
}

TEST(Hsl, TopByteIsIgnored)
{
    EXPECT_EQ(toHsl(0xFF0000FFU), toHsl(Red));
}

// Which of the 2^24 colours fromHsl can produce, computed once over the whole HSL grid.
const std::vector<bool>& heldColours()
{
    // Built on the first call and kept for the process, so the two tests that use it share the
    // cost of nearly 14 million conversions.
    static const std::vector<bool> held = [] {
        std::vector<bool> image(ColourCount);
        for (int hue = 0; hue <= fw::colour::HueMax; ++hue) {
            for (int sat = 0; sat <= fw::colour::SatMax; ++sat) {
                for (int lum = 0; lum <= fw::colour::LumMax; ++lum) {
                    // The colour is the index, so fromHsl must leave the top byte at zero or this
                    // would write outside the vector.
                    image[fromHsl({hue, sat, lum})] = true;
                }
            }
        }
        return image;
    }();
    return held;
}

TEST(HslScale, EveryColourItCanHoldRoundTrips)
{
    const std::vector<bool>& held = heldColours();
    // Failures are counted instead of expected one by one, since a wrong conversion could
    // otherwise print millions of messages.
    std::size_t failures = 0;
    std::optional<COLORREF> first;
    for (COLORREF c = 0; c < ColourCount; ++c) {
        // Colours outside the image of fromHsl are skipped: no HSL triple can bring them back.
        if (held[c] && fromHsl(toHsl(c)) != c) {
            ++failures;
            // value_or keeps the colour already stored, so only the first failure is remembered.
            first = first.value_or(c);
        }
    }
    EXPECT_EQ(failures, 0U) << "first: " << fw::colour::formatColourText(first.value_or(0));
}

TEST(HslScale, ColoursItCannotHold)
{
    const std::vector<bool>& held = heldColours();
    // Counts the gaps, the colours that no grid point reaches.
    const auto count = static_cast<std::size_t>(std::count(held.begin(), held.end(), false));
    // The grid has 240 * 241 * 241 = 13,939,440 points, fewer than 2^24 colours, and the
    // classic formula rounds every channel through the 0..240 scale first, so each channel
    // takes at most 241 of its 256 values and many grid points land on the same colour.
    EXPECT_EQ(count, 13'838'535U);
}

TEST(HslScale, ColoursItCannotHoldGetANearPoint)
{
    // Every 101st colour: the search behind toHsl makes the full range slow, and a stride
    // coprime to 256 still visits every value of every channel.
    int worst = 0;
    // Visits 166,112 colours.
    for (COLORREF c = 0; c < ColourCount; c += 101) {
        const Hsl hsl = toHsl(c);
        // The ranges are checked before the way back because fromHsl clamps its input and would
        // hide a value outside them.
        ASSERT_GE(hsl.hue, 0);
        ASSERT_LE(hsl.hue, fw::colour::HueMax);
        ASSERT_GE(hsl.sat, 0);
        ASSERT_LE(hsl.sat, fw::colour::SatMax);
        ASSERT_GE(hsl.lum, 0);
        ASSERT_LE(hsl.lum, fw::colour::LumMax);
        const COLORREF back = fromHsl(hsl);
        // The byte components are promoted to int before the subtraction, so a difference may be
        // negative and needs abs.
        worst = std::max({worst, std::abs(GetRValue(back) - GetRValue(c)),
                          std::abs(GetGValue(back) - GetGValue(c)),
                          std::abs(GetBValue(back) - GetBValue(c))});
    }
    // No channel may be off by more than 5 of 255.
    EXPECT_LE(worst, 5);
}

// ---- Basic colours and names ---------------------------------------------------------------

TEST(BasicColours, HoldThePlainColours)
{
    for (const COLORREF c : {Black, White, Red, Green, Blue, Grey, Silver}) {
        EXPECT_GE(basicIndex(c), 0) << fw::colour::formatColourText(c);
    }
    for (const COLORREF c : basicColours()) {
        // Swatches are found by comparing whole values, so one with something in its top byte
        // would not match the plain colour.
        EXPECT_EQ(c & 0xFF000000U, 0U);
    }
}

TEST(ColourNames, SpokenNamesAgreeWithTypedNames)
{
    // Reading a name out and typing it back must not give another colour.
    int named = 0;
    for (const COLORREF c : basicColours()) {
        // A copy of its own, since the spaces are removed from it below.
        std::string name(fw::colour::colourName(c));
        if (name.empty()) {
            continue;
        }
        ++named;
        // parseColourText refuses inner spaces, as in "light grey", so the spoken name is closed
        // up first.
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        const std::optional<COLORREF> typed = fw::colour::parseColourText(name);
        // A spoken name need not be one that can be typed; only where it parses must it mean the
        // same colour.
        if (typed) {
            EXPECT_EQ(*typed, c) << name;
        }
    }
    // Keeps the loop from passing merely because it skipped nearly every swatch as nameless.
    EXPECT_GE(named, 16);
}

TEST(ColourNames, NamesAndDescriptions)
{
    EXPECT_EQ(fw::colour::colourName(Red), "red");
    EXPECT_EQ(fw::colour::colourName(Green), "bright green");
    EXPECT_EQ(fw::colour::colourName(RGB(0, 128, 0)), "green");
    // The top byte is dropped before the name is looked up.
    EXPECT_EQ(fw::colour::colourName(0xFF000000U | Black), "black");
    // A colour without a name gives an empty string, not a near match.
    EXPECT_EQ(fw::colour::colourName(RGB(0x3A, 0x7F, 0x10)), "");

    EXPECT_EQ(fw::colour::describeColour(Red), "red, #FF0000");
    // Without a name the components are spelled out in decimal: 0x3A is 58, 0x7F is 127 and 0x10
    // is 16.
    EXPECT_EQ(fw::colour::describeColour(RGB(0x3A, 0x7F, 0x10)),
              "#3A7F10 (red 58, green 127, blue 16)");
}

// ---- Numeric fields ------------------------------------------------------------------------

TEST(FieldMax, PerField)
{
    // Hue runs round a circle, so its 240 steps end at 239; a 240th would be red again. The other
    // scales include both of their ends.
    EXPECT_EQ(fw::colour::fieldMax(Field::Hue), 239);
    EXPECT_EQ(fw::colour::fieldMax(Field::Sat), 240);
    EXPECT_EQ(fw::colour::fieldMax(Field::Lum), 240);
    EXPECT_EQ(fw::colour::fieldMax(Field::Red), 255);
    EXPECT_EQ(fw::colour::fieldMax(Field::Green), 255);
    EXPECT_EQ(fw::colour::fieldMax(Field::Blue), 255);
}

// An expected nullopt means the text is refused, which differs from a number that is too large and
// becomes max.
struct FieldCase
{
    std::string text;
    int max;
    std::optional<int> expected;
};

TEST(ParseFieldValue, Table)
{
    // Far more digits than any integer type holds: the parser must settle on max without
    // overflowing, yet still notice a stray character at the very end.
    const std::string tenKilobytes(10'000, '9');
    // Spaces and tabs around the digits are dropped, but line ends are refused. Leading zeros do
    // not make a number octal, so "007" is 7. Some literals are split because an escape would
    // otherwise swallow the digit after it, and those with a null byte give their length so that
    // it is not cut off there. A max of -1 leaves no valid value at all.
    const FieldCase cases[] = {
        {"0", 255, 0},
        {"255", 255, 255},
        {"256", 255, 255},
        {"240", 239, 239},
        {"007", 255, 7},
        {"0000", 240, 0},
        {" 42", 255, 42},
        {"42\t", 255, 42},
        {" \t 9 \t", 239, 9},
        {"99999999999999999999999999", 240, 240},
        {tenKilobytes, 255, 255},
        {std::string(10'000, '0') + "12", 255, 12},
        {std::string(5'000, ' ') + "12" + std::string(5'000, '\t'), 255, 12},
        // Refused.
        {"", 255, std::nullopt},
        {"   ", 255, std::nullopt},
        {"\t", 255, std::nullopt},
        {"+5", 255, std::nullopt},
        {"-5", 255, std::nullopt},
        {"-0", 255, std::nullopt},
        {"1e2", 255, std::nullopt},
        {"0x10", 255, std::nullopt},
        {"1 2", 255, std::nullopt},
        {"1.5", 255, std::nullopt},
        {"12a", 255, std::nullopt},
        {"a12", 255, std::nullopt},
        {"\n5", 255, std::nullopt},
        {"5\r", 255, std::nullopt},
        {std::string("1\0"
                     "2",
                     3),
         255, std::nullopt},
        {std::string("\0", 1), 255, std::nullopt},
        {"\xD9\xA1\xD9\xA2", 255, std::nullopt},          // Arabic-Indic 12
        {"\xEF\xBC\x91\xEF\xBC\x92", 255, std::nullopt},  // full-width 12
        {"1\xEF\xBC\x92", 255, std::nullopt},             // 1 and a full-width 2
        {"\xF0\x9F\x98\x80", 255, std::nullopt},          // an emoji
        {"\xC2\xA0"
         "5",
         255, std::nullopt},  // no-break space
        {tenKilobytes + "x", 255, std::nullopt},
        {"5", -1, std::nullopt},
    };
    for (const auto& c : cases) {
        // Shows at most 40 bytes, as some cases are thousands long.
        SCOPED_TRACE(testing::Message() << '"' << c.text.substr(0, 40) << "\" max " << c.max);
        EXPECT_EQ(fw::colour::parseFieldValue(c.text, c.max), c.expected);
    }
}

// ---- Colour text ---------------------------------------------------------------------------

TEST(ColourText, FormatIsUpperCaseRedFirst)
{
    // Red is printed first although it is the lowest byte of the value, 0x107F3A.
    EXPECT_EQ(fw::colour::formatColourText(RGB(0x3A, 0x7F, 0x10)), "#3A7F10");
    // A filled top byte must not add digits.
    EXPECT_EQ(fw::colour::formatColourText(0xFF0000FFU), "#FF0000");
    EXPECT_EQ(fw::colour::formatColourText(Black), "#000000");
}

TEST(ColourText, EveryColourRoundTrips)
{
    std::size_t failures = 0;
    for (COLORREF c = 0; c < ColourCount; ++c) {
        // A refused text gives nullopt, which equals no colour, so it is counted as a failure too.
        if (fw::colour::parseColourText(fw::colour::formatColourText(c)) != c) {
            ++failures;
        }
    }
    EXPECT_EQ(failures, 0U);
}

struct ColourTextCase
{
    // A std::string rather than a plain pointer, so that a case can contain a null byte.
    std::string text;
    std::optional<COLORREF> expected;
};

TEST(ParseColourText, Table)
{
    // Three digits are doubled one by one: #F80 is FF, 88, 00. Unlike the numeric fields, line
    // ends around the text are trimmed. The limit of 64 bytes applies before trimming: 61 spaces
    // and "red" pass, 62 are refused. The number sign is required for hex digits, and names ignore
    // case but not inner spaces.
    const ColourTextCase cases[] = {
        {"#FF0000", Red},
        {"#ff8000", RGB(255, 128, 0)},
        {"#aBcDeF", RGB(0xAB, 0xCD, 0xEF)},
        {"#F80", RGB(0xFF, 0x88, 0x00)},
        {"#abc", RGB(0xAA, 0xBB, 0xCC)},
        {"  #123456\n", RGB(0x12, 0x34, 0x56)},
        {"\t#000\r\n", Black},
        {"red", Red},
        {"RED", Red},
        {"green", RGB(0, 128, 0)},
        {"lime", Green},
        {"grey", Grey},
        {"GRAY", Grey},
        {"rebeccapurple", RGB(0x66, 0x33, 0x99)},
        {"CornflowerBlue", RGB(0x64, 0x95, 0xED)},
        {"aliceblue", RGB(0xF0, 0xF8, 0xFF)},
        {"yellowgreen", RGB(0x9A, 0xCD, 0x32)},
        {"lightgoldenrodyellow", RGB(0xFA, 0xFA, 0xD2)},
        {" silver ", Silver},
        {std::string(61, ' ') + "red", Red},  // 64 bytes
        // Refused.
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"#", std::nullopt},
        {"#1", std::nullopt},
        {"#12", std::nullopt},
        {"#1234", std::nullopt},
        {"#12345", std::nullopt},
        {"#1234567", std::nullopt},
        {"#GGGGGG", std::nullopt},
        {"#12345G", std::nullopt},
        {"#+12345", std::nullopt},
        {"#-12345", std::nullopt},
        {"# 123456", std::nullopt},
        {"#0x1234", std::nullopt},
        {"##123456", std::nullopt},
        {"FF0000", std::nullopt},
        {"0xFF0000", std::nullopt},
        {"transparent", std::nullopt},
        {"redd", std::nullopt},
        {"re d", std::nullopt},
        {"red blue", std::nullopt},
        {"light grey", std::nullopt},
        {std::string("red\0", 4), std::nullopt},
        {std::string("#123\0", 5), std::nullopt},
        {"r\xC3\xA9"
         "d",
         std::nullopt},
        {"\xEF\xBC\x83"
         "123456",
         std::nullopt},                                // full-width number sign
        {std::string(62, ' ') + "red", std::nullopt},  // 65 bytes, however short once trimmed
        {std::string(10'000, 'a'), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text.substr(0, 40) << '"');
        EXPECT_EQ(fw::colour::parseColourText(c.text), c.expected);
    }
}

// ---- Custom colours ------------------------------------------------------------------------

TEST(CustomColours, FreshTableIsWhite)
{
    const CustomColours table;
    EXPECT_EQ(table.nextSlot, 0);
    for (const COLORREF c : table.colours) {
        EXPECT_EQ(c, White);
    }
}

TEST(CustomColours, OneTablePerProcess)
{
    CustomColours& table = fw::colour::processCustomColours();
    // Compares addresses: a copy would let two dialogs of one process drift apart.
    EXPECT_EQ(&table, &fw::colour::processCustomColours());
    // No test here writes it, so it is as the process started.
    EXPECT_EQ(table.nextSlot, 0);
    EXPECT_TRUE(std::all_of(table.colours.begin(), table.colours.end(),
                            [](COLORREF c) { return c == White; }));
}

TEST(CustomColours, SharedBetweenDialogs)
{
    // Dialogs write straight into the table they are given, so it is declared before them and
    // outlives them.
    CustomColours table;
    DialogState first(Red, CC_RGBINIT, table);
    // Returns the slot written. Red goes into slot 0 and nextSlot moves on to 1.
    EXPECT_EQ(first.addToCustom(), 0);
    EXPECT_EQ(table.colours[0], Red);

    // A dialog opened later sees it, and continues after it.
    DialogState second(Blue, CC_RGBINIT, table);
    // Takes the slot's colour and also marks slot 0 as the one the next addToCustom writes.
    second.selectCustom(0);
    EXPECT_EQ(second.current(), Red);
    second.setRgb(Blue);
    EXPECT_EQ(second.addToCustom(), 0) << "a selected custom swatch is overwritten";
    EXPECT_EQ(table.colours[0], Blue);
    // Writing into a selected slot does not use up a free one, so nextSlot still stands where the
    // first dialog left it.
    EXPECT_EQ(table.nextSlot, 1);

    DialogState third(Green, CC_RGBINIT, table);
    // Nothing custom is selected here, so nextSlot decides: slot 1 is filled and becomes the
    // selection.
    EXPECT_EQ(third.addToCustom(), 1);
    EXPECT_EQ(third.selection(), (Selection{Selection::Custom, 1}));
    EXPECT_EQ(table.colours[1], Green);
    EXPECT_EQ(table.nextSlot, 2);
}

TEST(CustomColours, NextSlotWrapsAfterTheLast)
{
    CustomColours table;
    DialogState dialog(Black, 0, table);
    for (int i = 0; i < fw::colour::CustomCount; ++i) {
        // Adding a colour selects its slot, and a selected slot is overwritten. Choosing a basic
        // swatch first clears that, otherwise every round would write slot 0.
        dialog.selectBasic(i);
        EXPECT_EQ(dialog.addToCustom(), i);
    }
    // After the last slot the next one is 0 again.
    EXPECT_EQ(table.nextSlot, 0);
    dialog.selectBasic(20);
    EXPECT_EQ(dialog.addToCustom(), 0);
    // Slot 0 now holds the new colour while slot 1 keeps the one from the loop, so wrapping
    // replaces only one entry.
    EXPECT_EQ(table.colours[0], basicColours()[20]);
    EXPECT_EQ(table.colours[1], basicColours()[1]);
    EXPECT_EQ(table.nextSlot, 1);

    // A slot set from outside the range is taken modulo the table's size.
    table.nextSlot = 35;
    dialog.selectBasic(0);
    // 35 leaves a remainder of 3, so slot 3 is written and the next becomes 4.
    EXPECT_EQ(dialog.addToCustom(), 3);
    EXPECT_EQ(table.nextSlot, 4);
}

// ---- Dialog state --------------------------------------------------------------------------

struct OpenCase
{
    // The initial colour and the flags go into the constructor; the other members are what the
    // dialog must then report.
    const char* what{};
    COLORREF initial{};
    DWORD flags{};
    COLORREF current{};
    Selection selection{};
    bool expanded{};
    bool canExpand{};
};

TEST(DialogState, Opening)
{
    CustomColours table;
    // The one slot that is not white, so a match among the custom colours can be told from the
    // fresh slots.
    table.colours[5] = RGB(1, 2, 3);
    const int black = basicIndex(Black);
    const int red = basicIndex(Red);
    const int duplicate = basicIndex(RGB(0x40, 0x00, 0x40));
    // basicIndex gives -1 for a missing swatch, which would make the expected selections below
    // meaningless.
    ASSERT_GE(black, 0);
    ASSERT_GE(red, 0);
    ASSERT_GE(duplicate, 0);
    // Without CC_RGBINIT the initial colour is ignored and the dialog starts at black. Basic
    // swatches are searched before custom ones, which matters for white, as it fills the fresh
    // custom slots too. A colour found in neither leaves the selection empty. CC_PREVENTFULLOPEN
    // overrides CC_FULLOPEN.
    const OpenCase cases[] = {
        {"no flags", Red, 0, Black, {Selection::Basic, black}, false, true},
        {"basic colour", Red, CC_RGBINIT, Red, {Selection::Basic, red}, false, true},
        {"first of two equal swatches",
         RGB(0x40, 0x00, 0x40),
         CC_RGBINIT,
         RGB(0x40, 0x00, 0x40),
         {Selection::Basic, duplicate},
         false,
         true},
        {"top byte dropped",
         0xFF000000U | Red,
         CC_RGBINIT,
         Red,
         {Selection::Basic, red},
         false,
         true},
        {"custom colour",
         RGB(1, 2, 3),
         CC_RGBINIT,
         RGB(1, 2, 3),
         {Selection::Custom, 5},
         false,
         true},
        {"neither", RGB(1, 2, 4), CC_RGBINIT, RGB(1, 2, 4), {}, false, true},
        {"white is basic before custom",
         White,
         CC_RGBINIT,
         White,
         {Selection::Basic, basicIndex(White)},
         false,
         true},
        {"full open", Red, CC_FULLOPEN, Black, {Selection::Basic, black}, true, true},
        {"prevented", Red, CC_PREVENTFULLOPEN, Black, {Selection::Basic, black}, false, false},
        {"prevention wins",
         Red,
         CC_FULLOPEN | CC_PREVENTFULLOPEN,
         Black,
         {Selection::Basic, black},
         false,
         false},
        {"any colour",
         Red,
         CC_RGBINIT | CC_ANYCOLOR | CC_FULLOPEN,
         Red,
         {Selection::Basic, red},
         true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DialogState dialog(c.initial, c.flags, table);
        EXPECT_EQ(dialog.current(), c.current);
        // The original is the colour in force at opening, so it is black when the initial one was
        // ignored.
        EXPECT_EQ(dialog.original(), c.current);
        EXPECT_EQ(dialog.hsl(), toHsl(c.current));
        EXPECT_EQ(dialog.selection(), c.selection);
        EXPECT_EQ(dialog.expanded(), c.expanded);
        EXPECT_EQ(dialog.canExpand(), c.canExpand);
        EXPECT_EQ(dialog.anyColour(), (c.flags & CC_ANYCOLOR) != 0);
        dialog.expand();
        // expand() opens the dialog where that is allowed, changes nothing where it is already
        // open, and has no effect where it is prevented.
        EXPECT_EQ(dialog.expanded(), c.canExpand);
    }
}

TEST(DialogState, OriginalStaysWhileCurrentMoves)
{
    CustomColours table;
    DialogState dialog(Red, CC_RGBINIT, table);
    dialog.setRgb(Blue);
    // Only the current colour follows an edit.
    EXPECT_EQ(dialog.original(), Red);
    EXPECT_EQ(dialog.current(), Blue);
}

TEST(DialogState, OutOfRangeSwatchesAreIgnored)
{
    CustomColours table;
    DialogState dialog(Red, CC_RGBINIT, table);
    // BasicCount itself is the first index past the end; the others lie below and far beyond.
    for (const int index : {-1, fw::colour::BasicCount, 1'000'000}) {
        dialog.selectBasic(index);
    }
    for (const int index : {-1, fw::colour::CustomCount}) {
        dialog.selectCustom(index);
    }
    EXPECT_EQ(dialog.current(), Red);
    // An ignored index must leave the selection alone as well as the colour.
    EXPECT_EQ(dialog.selection(), (Selection{Selection::Basic, basicIndex(Red)}));
}

TEST(DialogState, GreyKeepsItsHueWhileSaturationMoves)
{
    CustomColours table;
    DialogState dialog(Black, 0, table);
    // The dialog keeps HSL as it was set instead of deriving it from the colour: toHsl(Grey) would
    // answer hue 160 and forget the 40.
    dialog.setHsl({40, 0, 120});
    EXPECT_EQ(dialog.current(), Grey);
    EXPECT_EQ(dialog.hsl(), (Hsl{40, 0, 120}));
    // Had the hue been lost, raising the saturation would lead to blue rather than yellow.
    dialog.setHueSat(40, 240);
    EXPECT_EQ(dialog.current(), RGB(255, 255, 0)) << "hue 40 is yellow";
    // Luminance moves alone; hue and saturation stay at 40 and 240.
    dialog.setLum(60);
    EXPECT_EQ(dialog.hsl(), (Hsl{40, 240, 60}));
    EXPECT_EQ(dialog.current(), fromHsl({40, 240, 60}));

    // A colour set as RGB brings its own HSL.
    dialog.setRgb(Grey);
    EXPECT_EQ(dialog.hsl(), (Hsl{160, 0, 120}));
}

TEST(DialogState, HslIsClamped)
{
    CustomColours table;
    DialogState dialog(Black, 0, table);
    dialog.setHsl({400, -3, 999});
    // Each component is clamped by itself: 400 to 239, -3 to 0 and 999 to 240. The stored values
    // are the clamped ones.
    EXPECT_EQ(dialog.hsl(), (Hsl{239, 0, 240}));
    EXPECT_EQ(dialog.current(), White);
}

TEST(DialogState, FieldsApplyClampedValues)
{
    CustomColours table;
    DialogState dialog(RGB(10, 20, 30), CC_RGBINIT, table);
    // The return value is what was applied, not what was typed, so 300 answers 255.
    EXPECT_EQ(dialog.setField(Field::Red, "300"), 255);
    EXPECT_EQ(dialog.current(), RGB(255, 20, 30));
    // Changing a red, green or blue field derives HSL anew from the whole colour.
    EXPECT_EQ(dialog.hsl(), toHsl(RGB(255, 20, 30)));
    EXPECT_EQ(dialog.setField(Field::Blue, " 0 "), 0);
    EXPECT_EQ(dialog.current(), RGB(255, 20, 0));

    // From here the edits go the other way: each sets one HSL component and the colour follows.
    EXPECT_EQ(dialog.setField(Field::Hue, "240"), 239);
    EXPECT_EQ(dialog.setField(Field::Sat, "240"), 240);
    EXPECT_EQ(dialog.setField(Field::Lum, "0120"), 120);
    EXPECT_EQ(dialog.hsl(), (Hsl{239, 240, 120}));
    EXPECT_EQ(dialog.current(), fromHsl({239, 240, 120}));
    EXPECT_EQ(dialog.fieldValue(Field::Red), 255);
    EXPECT_EQ(dialog.fieldValue(Field::Green), 0);
    // The red, green and blue fields show the new colour, RGB(255, 0, 6), the same one fromHsl
    // gives for hue 239.
    EXPECT_EQ(dialog.fieldValue(Field::Blue), 6);
}

TEST(DialogState, RefusedFieldTextLeavesTheValueInForce)
{
    CustomColours table;
    DialogState dialog(RGB(10, 20, 30), CC_RGBINIT, table);
    // Sets HSL directly, so that a refused edit which still recomputed it from the colour could
    // show up as a shift.
    dialog.setHsl({40, 100, 90});
    const COLORREF before = dialog.current();
    const Selection selection = dialog.selection();
    const Field fields[] = {Field::Hue, Field::Sat,   Field::Lum,
                            Field::Red, Field::Green, Field::Blue};
    for (const Field field : fields) {
        const int inForce = dialog.fieldValue(field);
        // The sv suffix keeps the null byte in "1\0"; as a plain C string it would end there and
        // read as a valid 1.
        for (const std::string_view junk :
             {""sv, " "sv, "-1"sv, "+1"sv, "0x10"sv, "12abc"sv, "\xEF\xBC\x91"sv, "1\0"sv}) {
            // Refusal is nullopt, not 0, as 0 is a valid value for every field.
            EXPECT_EQ(dialog.setField(field, junk), std::nullopt);
            EXPECT_EQ(dialog.fieldValue(field), inForce);
        }
    }
    EXPECT_EQ(dialog.current(), before);
    EXPECT_EQ(dialog.hsl(), (Hsl{40, 100, 90}));
    EXPECT_EQ(dialog.selection(), selection);
}

TEST(DialogState, ColourText)
{
    CustomColours table;
    DialogState dialog(Black, 0, table);
    EXPECT_TRUE(dialog.setColourText(" cornflowerblue "));
    EXPECT_EQ(dialog.current(), RGB(0x64, 0x95, 0xED));
    EXPECT_EQ(dialog.hsl(), toHsl(RGB(0x64, 0x95, 0xED)));
    // Five digits are refused, and the colour from the earlier text stays.
    EXPECT_FALSE(dialog.setColourText("#12345"));
    EXPECT_EQ(dialog.current(), RGB(0x64, 0x95, 0xED));
}

TEST(DialogState, BasicSelectionLastsWhileTheColourEqualsIt)
{
    CustomColours table;
    DialogState dialog(Black, 0, table);
    const Selection red{Selection::Basic, basicIndex(Red)};
    dialog.selectBasic(red.index);
    // Setting the same colour again, whether as RGB, as text or as HSL, is no change, so the
    // swatch stays selected.
    dialog.setRgb(Red);
    EXPECT_EQ(dialog.selection(), red);
    EXPECT_TRUE(dialog.setColourText("red"));
    EXPECT_EQ(dialog.selection(), red);
    // {0, 240, 120} is exactly red, so comparing the resulting colours keeps the selection.
    dialog.setHsl({0, 240, 120});
    EXPECT_EQ(dialog.selection(), red);

    // Red with a green of 1 no longer equals the swatch, and the selection is dropped.
    dialog.setField(Field::Green, "1");
    EXPECT_EQ(dialog.selection(), Selection{});
    dialog.setRgb(Red);
    EXPECT_EQ(dialog.selection(), Selection{}) << "coming back does not reselect";

    dialog.selectBasic(red.index);
    // Red has luminance 120, so 100 gives a darker colour and ends the selection.
    dialog.setLum(100);
    EXPECT_EQ(dialog.selection(), Selection{});
}

TEST(DialogState, CustomSelectionMarksTheSlotToWrite)
{
    CustomColours table;
    DialogState dialog(Black, 0, table);
    dialog.selectCustom(7);
    // A fresh slot is white, and selecting it takes that colour.
    EXPECT_EQ(dialog.current(), White);
    dialog.setRgb(Blue);
    // Unlike a basic swatch, a custom one stays selected when the colour moves away, because it
    // says where addToCustom will write.
    EXPECT_EQ(dialog.selection(), (Selection{Selection::Custom, 7}));
    EXPECT_EQ(dialog.addToCustom(), 7);
    EXPECT_EQ(table.colours[7], Blue);
    // Slot 7 was chosen by hand, so the running position does not move.
    EXPECT_EQ(table.nextSlot, 0);
}

// ---- Picking field and luminance bar -------------------------------------------------------

TEST(Picking, EndsAndOutside)
{
    using namespace fw::colour;
    // The first argument is a position and the second the extent in positions, so 0 and 199 are
    // the two ends of 200. Positions outside clamp to the nearer end, as when a drag leaves the
    // field.
    EXPECT_EQ(hueAt(0, 200), 0);
    EXPECT_EQ(hueAt(199, 200), HueMax);
    EXPECT_EQ(hueAt(-50, 200), 0);
    EXPECT_EQ(hueAt(5'000, 200), HueMax);
    // Saturation and luminance grow upwards while positions grow downwards, so position 0 has the
    // largest value.
    EXPECT_EQ(satAt(0, 100), SatMax);
    EXPECT_EQ(satAt(99, 100), 0);
    EXPECT_EQ(satAt(-1, 100), SatMax);
    EXPECT_EQ(satAt(100, 100), 0);
    EXPECT_EQ(lumAt(0, 100), LumMax);
    EXPECT_EQ(lumAt(1'000, 100), 0);
    // The inverse mappings clamp their values in the same way, so a marker stays inside the
    // extent.
    EXPECT_EQ(xForHue(HueMax, 200), 199);
    EXPECT_EQ(xForHue(HueMax + 1, 200), 199);
    EXPECT_EQ(xForHue(-1, 200), 0);
    EXPECT_EQ(yForSat(SatMax, 100), 0);
    EXPECT_EQ(yForSat(-7, 100), 99);
    EXPECT_EQ(yForLum(0, 100), 99);
    EXPECT_EQ(yForLum(LumMax * 2, 100), 0);

    // With an extent of 1 there are no steps to divide by, and smaller ones have no positions at
    // all. Each mapping then answers as for position 0.
    for (const int extent : {-5, 0, 1}) {
        SCOPED_TRACE(extent);
        EXPECT_EQ(hueAt(3, extent), 0);
        EXPECT_EQ(satAt(3, extent), SatMax);
        EXPECT_EQ(lumAt(-3, extent), LumMax);
        EXPECT_EQ(xForHue(100, extent), 0);
        EXPECT_EQ(yForSat(100, extent), 0);
        EXPECT_EQ(yForLum(100, extent), 0);
    }
    // Extents far beyond any screen do not overflow.
    EXPECT_EQ(xForHue(HueMax, 2'000'000'000), 1'999'999'999);
    EXPECT_EQ(hueAt(1'999'999'999, 2'000'000'000), HueMax);
}

TEST(Picking, MappingsInvertEachOther)
{
    using namespace fw::colour;
    // Function pointers let one loop put all three pairs of mappings through the same checks.
    struct Axis
    {
        const char* what;
        int (*valueAt)(int, int);
        int (*positionFor)(int, int);
        int max;
        bool grows;  // along the position
    };
    const Axis axes[] = {{"hue", hueAt, xForHue, HueMax, true},
                         {"sat", satAt, yForSat, SatMax, false},
                         {"lum", lumAt, yForLum, LumMax, false}};
    for (const Axis& axis : axes) {
        // The sizes cluster around the point where positions and values match one to one: 240 for
        // hue with its 240 values, 241 for saturation and luminance. 2 is the smallest extent with
        // two separate ends.
        for (const int extent : {2, 3, 17, 100, 239, 240, 241, 242, 500, 1'000}) {
            SCOPED_TRACE(testing::Message() << axis.what << " over " << extent);
            int previous = axis.valueAt(0, extent);
            for (int p = 1; p < extent; ++p) {
                const int value = axis.valueAt(p, extent);
                // Neighbouring positions may share a value, but the order must not turn back.
                EXPECT_TRUE(axis.grows ? value >= previous : value <= previous) << p;
                previous = value;
            }
            // Where positions are coarser than values every position comes back, and the other
            // way round every value does.
            if (extent - 1 <= axis.max) {
                for (int p = 0; p < extent; ++p) {
                    // Over 100 positions, hue position 50 is 50 * 239 / 99 = 120.7, rounded to
                    // 121; back again, 121 * 99 / 239 = 50.1 gives 50.
                    ASSERT_EQ(axis.positionFor(axis.valueAt(p, extent), extent), p);
                }
            }
            // Not an else: where extent - 1 equals max, both directions must be exact.
            if (extent - 1 >= axis.max) {
                for (int v = 0; v <= axis.max; ++v) {
                    // With more positions than values, such as 500 for hue, several positions
                    // share a value, so only the way from value to position and back can be exact.
                    ASSERT_EQ(axis.valueAt(axis.positionFor(v, extent), extent), v);
                }
            }
        }
    }
}

}  // namespace
