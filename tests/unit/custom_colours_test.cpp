// The custom colour table, and how dialogs share it.
#include <algorithm>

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

}  // namespace
