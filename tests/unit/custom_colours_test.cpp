// The custom colour table, and how dialogs share it.
#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "fw/custom_colours.h"
#include "fw/dialog_state.h"
#include "test_colours.h"

namespace {

using fw::colour::basicColours;
using fw::colour::CustomColours;
using fw::colour::DialogState;
using fw::colour::Selection;
using namespace fw::colour::test;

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
    EXPECT_EQ(&table, &fw::colour::processCustomColours());
    // No test here writes it, so it is as the process started.
    EXPECT_EQ(table.nextSlot, 0);
    EXPECT_TRUE(std::all_of(table.colours.begin(), table.colours.end(),
                            [](COLORREF c) { return c == White; }));
}

TEST(CustomColours, SharedBetweenDialogs)
{
    CustomColours table;
    DialogState first(Red, CC_RGBINIT, table);
    EXPECT_EQ(first.addToCustom(), 0);
    EXPECT_EQ(table.colours[0], Red);

    // A dialog opened later sees it, and continues after it.
    DialogState second(Blue, CC_RGBINIT, table);
    second.selectCustom(0);
    EXPECT_EQ(second.current(), Red);
    second.setRgb(Blue);
    EXPECT_EQ(second.addToCustom(), 0) << "a selected custom swatch is overwritten";
    EXPECT_EQ(table.colours[0], Blue);
    EXPECT_EQ(table.nextSlot, 1);

    DialogState third(Green, CC_RGBINIT, table);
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
        dialog.selectBasic(i);
        EXPECT_EQ(dialog.addToCustom(), i);
    }
    EXPECT_EQ(table.nextSlot, 0);
    dialog.selectBasic(20);
    EXPECT_EQ(dialog.addToCustom(), 0);
    EXPECT_EQ(table.colours[0], basicColours()[20]);
    EXPECT_EQ(table.colours[1], basicColours()[1]);
    EXPECT_EQ(table.nextSlot, 1);

    // A slot set from outside the range is taken modulo the table's size.
    table.nextSlot = 35;
    dialog.selectBasic(0);
    EXPECT_EQ(dialog.addToCustom(), 3);
    EXPECT_EQ(table.nextSlot, 4);
}

// Successive Adds fill successive slots, wrapping after the last; a slot the user picks is the
// one the next Add fills, and the Adds after it go on from there.
struct AddCase
{
    const char* name;
    // 'c' picks custom slot n, 'b' basic swatch n, 'a' sets a new colour and adds it.
    std::vector<std::pair<char, int>> steps;
    std::vector<int> slots;  // filled by the Adds, in turn
    friend void PrintTo(const AddCase& c, std::ostream* os) { *os << c.name; }
};

class SuccessiveAdds : public testing::TestWithParam<AddCase>
{};

TEST_P(SuccessiveAdds, FillTheSlotsInTurn)
{
    const AddCase& c = GetParam();
    CustomColours table;
    DialogState dialog(Black, 0, table);
    std::vector<int> slots;
    COLORREF colour = RGB(0x11, 0x22, 0x33);
    for (const auto& [step, n] : c.steps) {
        if (step == 'c') {
            dialog.selectCustom(n);
        } else if (step == 'b') {
            dialog.selectBasic(n);
        } else {
            dialog.setRgb(++colour);
            slots.push_back(dialog.addToCustom());
            EXPECT_EQ(table.colours.at(static_cast<std::size_t>(slots.back())), colour);
            EXPECT_EQ(dialog.selection(), (Selection{Selection::Custom, slots.back()}));
        }
    }
    EXPECT_EQ(slots, c.slots);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, SuccessiveAdds,
    testing::Values(AddCase{"TwoAddsInOneOpening", {{'a', 0}, {'a', 0}}, {0, 1}},
                    AddCase{"PickedSlotThenOnFromThere", {{'c', 5}, {'a', 0}, {'a', 0}}, {5, 6}},
                    AddCase{"PickedLastSlotThenTheFirst", {{'c', 15}, {'a', 0}, {'a', 0}}, {15, 0}},
                    AddCase{"WrittenSlotPickedAgainIsRewritten",
                            {{'a', 0}, {'c', 0}, {'a', 0}, {'a', 0}},
                            {0, 0, 1}},
                    AddCase{"BasicPickForgetsThePickedSlot", {{'c', 5}, {'b', 3}, {'a', 0}}, {0}},
                    AddCase{"SeventeenAddsWrapOnce",
                            std::vector<std::pair<char, int>>(17, {'a', 0}),
                            {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0}}),
    [](const testing::TestParamInfo<AddCase>& p) { return p.param.name; });

TEST(CustomColours, OpeningOnACustomColourWritesItsSlotFirst)
{
    CustomColours table;
    table.colours[4] = RGB(1, 2, 3);
    DialogState dialog(RGB(1, 2, 3), CC_RGBINIT, table);
    dialog.setRgb(Blue);
    EXPECT_EQ(dialog.addToCustom(), 4);
    EXPECT_EQ(dialog.addToCustom(), 5);
}

}  // namespace
