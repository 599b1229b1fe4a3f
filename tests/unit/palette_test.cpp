// The basic colours and the names colours are spoken by.
#include <algorithm>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "fw/colour_text.h"
#include "fw/palette.h"
#include "test_colours.h"

namespace {

using fw::colour::basicColours;
using namespace fw::colour::test;

TEST(BasicColours, HoldThePlainColours)
{
    for (const COLORREF c : {Black, White, Red, Green, Blue, Grey, Silver}) {
        EXPECT_GE(basicIndex(c), 0) << fw::colour::formatColourText(c);
    }
    for (const COLORREF c : basicColours()) {
        EXPECT_EQ(c & 0xFF000000U, 0U);
    }
}

TEST(ColourNames, SpokenNamesAgreeWithTypedNames)
{
    // Reading a name out and typing it back must not give another colour.
    int named = 0;
    for (const COLORREF c : basicColours()) {
        std::string name(fw::colour::colourName(c));
        if (name.empty()) {
            continue;
        }
        ++named;
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        const std::optional<COLORREF> typed = fw::colour::parseColourText(name);
        if (typed) {
            EXPECT_EQ(*typed, c) << name;
        }
    }
    EXPECT_GE(named, 16);
}

TEST(ColourNames, Names)
{
    EXPECT_EQ(fw::colour::colourName(Red), "red");
    EXPECT_EQ(fw::colour::colourName(Green), "bright green");
    EXPECT_EQ(fw::colour::colourName(RGB(0, 128, 0)), "green");
    EXPECT_EQ(fw::colour::colourName(0xFF000000U | Black), "black");
    EXPECT_EQ(fw::colour::colourName(RGB(0x3A, 0x7F, 0x10)), "");
}

}  // namespace
