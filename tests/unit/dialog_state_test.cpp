// The state of one open dialog: opening, selection, fields and colour text.
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "fw/dialog_state.h"
#include "test_colours.h"

namespace {

using namespace std::string_view_literals;
using fw::colour::CustomColours;
using fw::colour::DialogState;
using fw::colour::Field;
using fw::colour::fromHsl;
using fw::colour::Hsl;
using fw::colour::Selection;
using fw::colour::toHsl;
using namespace fw::colour::test;

// Drives a dialog's state through its setters and reads back the RGB colour, its HSL form and the
// selected swatch, which have to stay consistent after each change. Each dialog test builds its
// own custom colour table first and hands it to the dialog, which writes added colours into it, so
// nothing carries over between tests. Opening picks the starting colour and swatch; later edits
// move the current colour and may drop a basic selection, while a custom selection stays as the
// slot to write. Refused text and bad indices must leave all of it as it was.
TEST(FieldMax, PerField)
{
    // Hue stops one short of the other two because it is a circle of 240 steps, where 240 would be
    // 0 again.
    EXPECT_EQ(fw::colour::fieldMax(Field::Hue), 239);
    EXPECT_EQ(fw::colour::fieldMax(Field::Sat), 240);
    EXPECT_EQ(fw::colour::fieldMax(Field::Lum), 240);
    EXPECT_EQ(fw::colour::fieldMax(Field::Red), 255);
    EXPECT_EQ(fw::colour::fieldMax(Field::Green), 255);
    EXPECT_EQ(fw::colour::fieldMax(Field::Blue), 255);
}

struct OpenCase
{
    const char* what{};
    // Takes effect only with CC_RGBINIT; without that flag the dialog opens on black.
    COLORREF initial{};
    DWORD flags{};
    // Expected colour after opening, which is also the expected original.
    COLORREF current{};
    // Left at its default when no swatch holds the colour.
    Selection selection{};
    bool expanded{};
    // Also the expected expanded state once expand() has been called.
    bool canExpand{};
};

TEST(DialogState, Opening)
{
    CustomColours table;
    // The only slot that is not white, so a match on this colour can come from nowhere else in the
    // table.
    table.colours[5] = RGB(1, 2, 3);
    const int black = basicIndex(Black);
    const int red = basicIndex(Red);
    const int duplicate = basicIndex(RGB(0x40, 0x00, 0x40));
    // These stop the test at once, since a negative index would make the rows below expect a
    // swatch that does not exist.
    ASSERT_GE(black, 0);
    ASSERT_GE(red, 0);
    ASSERT_GE(duplicate, 0);
    // Basic swatches are searched before custom ones, so white selects a basic swatch although the
    // fresh custom slots are white too. CC_PREVENTFULLOPEN beats CC_FULLOPEN when both are given.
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
        // The rows can share one table because nothing in this loop adds a colour to it.
        DialogState dialog(c.initial, c.flags, table);
        EXPECT_EQ(dialog.current(), c.current);
        EXPECT_EQ(dialog.original(), c.current);
        EXPECT_EQ(dialog.hsl(), toHsl(c.current));
        EXPECT_EQ(dialog.selection(), c.selection);
        EXPECT_EQ(dialog.expanded(), c.expanded);
        EXPECT_EQ(dialog.canExpand(), c.canExpand);
        // Expanding must do nothing when it is prevented, and must leave an already expanded
        // dialog expanded.
        dialog.expand();
        EXPECT_EQ(dialog.expanded(), c.canExpand);
    }
}

TEST(DialogState, OriginalStaysWhileCurrentMoves)
{
    CustomColours table;
    DialogState dialog(Red, CC_RGBINIT, table);
    dialog.setRgb(Blue);
    EXPECT_EQ(dialog.original(), Red);
    EXPECT_EQ(dialog.current(), Blue);
}

TEST(DialogState, OutOfRangeSwatchesAreIgnored)
{
    CustomColours table;
    DialogState dialog(Red, CC_RGBINIT, table);
    // BasicCount is the first index past the end, so this covers both edges and one value far
    // outside.
    for (const int index : {-1, fw::colour::BasicCount, 1'000'000}) {
        dialog.selectBasic(index);
    }
    for (const int index : {-1, fw::colour::CustomCount}) {
        dialog.selectCustom(index);
    }
    EXPECT_EQ(dialog.current(), Red);
    EXPECT_EQ(dialog.selection(), (Selection{Selection::Basic, basicIndex(Red)}));
}

TEST(DialogState, GreyKeepsItsHueWhileSaturationMoves)
{
    CustomColours table;
    DialogState dialog(Black, 0, table);
    // With saturation 0 any hue gives the same grey, so the RGB value cannot hold the 40. The
    // dialog has to keep HSL itself; working it out again from grey would give hue 160, as the end
    // of this test shows.
    dialog.setHsl({40, 0, 120});
    EXPECT_EQ(dialog.current(), Grey);
    EXPECT_EQ(dialog.hsl(), (Hsl{40, 0, 120}));
    // Luminance is not passed, so the 120 set before must still be in force.
    dialog.setHueSat(40, 240);
    EXPECT_EQ(dialog.current(), RGB(255, 255, 0)) << "hue 40 is yellow";
    // Hue and saturation must survive this unchanged, and the colour is derived from all three.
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
    // Hue is clamped, not wrapped: 400 becomes 239, where going round the circle would give 160.
    // Luminance 999 becomes 240, which is white whatever the hue.
    dialog.setHsl({400, -3, 999});
    EXPECT_EQ(dialog.hsl(), (Hsl{239, 0, 240}));
    EXPECT_EQ(dialog.current(), White);
}

TEST(DialogState, FieldsApplyClampedValues)
{
    CustomColours table;
    DialogState dialog(RGB(10, 20, 30), CC_RGBINIT, table);
    // The return value is what was applied after clamping, not the number typed.
    EXPECT_EQ(dialog.setField(Field::Red, "300"), 255);
    EXPECT_EQ(dialog.current(), RGB(255, 20, 30));
    EXPECT_EQ(dialog.hsl(), toHsl(RGB(255, 20, 30)));
    EXPECT_EQ(dialog.setField(Field::Blue, " 0 "), 0);
    EXPECT_EQ(dialog.current(), RGB(255, 20, 0));

    // Each edit replaces one component and keeps the other two, so the three build up to 239, 240,
    // 120.
    EXPECT_EQ(dialog.setField(Field::Hue, "240"), 239);
    EXPECT_EQ(dialog.setField(Field::Sat, "240"), 240);
    EXPECT_EQ(dialog.setField(Field::Lum, "0120"), 120);
    EXPECT_EQ(dialog.hsl(), (Hsl{239, 240, 120}));
    EXPECT_EQ(dialog.current(), fromHsl({239, 240, 120}));
    EXPECT_EQ(dialog.fieldValue(Field::Red), 255);
    EXPECT_EQ(dialog.fieldValue(Field::Green), 0);
    // Hue 239 is one step before pure red. Blue falls from 255 to 0 over the last 40 steps, so one
    // step leaves 255 / 40, about 6.4, stored as 6.
    EXPECT_EQ(dialog.fieldValue(Field::Blue), 6);
}

TEST(DialogState, RefusedFieldTextLeavesTheValueInForce)
{
    CustomColours table;
    DialogState dialog(RGB(10, 20, 30), CC_RGBINIT, table);
    // Set as HSL so that the check at the end shows these exact numbers are kept after refused
    // input.
    dialog.setHsl({40, 100, 90});
    const COLORREF before = dialog.current();
    const Selection selection = dialog.selection();
    const Field fields[] = {Field::Hue, Field::Sat,   Field::Lum,
                            Field::Red, Field::Green, Field::Blue};
    for (const Field field : fields) {
        const int inForce = dialog.fieldValue(field);
        // The sv suffix keeps the full length, so the last entry is two bytes with a NUL at the
        // end. As a plain C string it would read as a valid "1".
        for (const std::string_view junk :
             {""sv, " "sv, "-1"sv, "+1"sv, "0x10"sv, "12abc"sv, "\xEF\xBC\x91"sv, "1\0"sv}) {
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
    // Five digits fit neither the short nor the long form, so the colour set before stays.
    EXPECT_FALSE(dialog.setColourText("#12345"));
    EXPECT_EQ(dialog.current(), RGB(0x64, 0x95, 0xED));
}

TEST(DialogState, BasicSelectionLastsWhileTheColourEqualsIt)
{
    CustomColours table;
    DialogState dialog(Black, 0, table);
    const Selection red{Selection::Basic, basicIndex(Red)};
    dialog.selectBasic(red.index);
    dialog.setRgb(Red);
    EXPECT_EQ(dialog.selection(), red);
    EXPECT_TRUE(dialog.setColourText("red"));
    EXPECT_EQ(dialog.selection(), red);
    // This is pure red written as HSL: the selection depends on the resulting colour, not on which
    // setter produced it.
    dialog.setHsl({0, 240, 120});
    EXPECT_EQ(dialog.selection(), red);

    // One step of green is enough to differ from the swatch and clear the selection.
    dialog.setField(Field::Green, "1");
    EXPECT_EQ(dialog.selection(), Selection{});
    // Only opening looks for a matching swatch; later edits can keep or clear a basic selection
    // but not find one.
    dialog.setRgb(Red);
    EXPECT_EQ(dialog.selection(), Selection{}) << "coming back does not reselect";

    dialog.selectBasic(red.index);
    // Full red sits at luminance 120, so 100 darkens it to about 212 and the swatch no longer
    // matches.
    dialog.setLum(100);
    EXPECT_EQ(dialog.selection(), Selection{});
}

TEST(DialogState, CustomSelectionMarksTheSlotToWrite)
{
    CustomColours table;
    DialogState dialog(Black, 0, table);
    dialog.selectCustom(7);
    // Picking a slot also takes its colour, and a fresh table is white.
    EXPECT_EQ(dialog.current(), White);
    dialog.setRgb(Blue);
    // A basic selection would be lost here; a custom one stays, because it names the slot the next
    // Add will fill.
    EXPECT_EQ(dialog.selection(), (Selection{Selection::Custom, 7}));
    // The picked slot takes precedence over nextSlot, which is still 0 in a fresh table.
    EXPECT_EQ(dialog.addToCustom(), 7);
    EXPECT_EQ(table.colours[7], Blue);
    EXPECT_EQ(table.nextSlot, 8) << "the next Add goes on after the slot written";
}

}  // namespace
