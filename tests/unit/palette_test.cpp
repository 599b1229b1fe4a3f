// The basic colours and the names colours are spoken by.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "fw/colour_text.h"
#include "fw/palette.h"
#include "test_colours.h"

namespace {

using fw::colour::basicColours;
using namespace fw::colour::test;

// Written here as 0xRRGGBB, without the code under test's own conversion.
constexpr COLORREF rrggbb(unsigned value)
{
    return RGB(static_cast<BYTE>(value >> 16U), static_cast<BYTE>(value >> 8U),
               static_cast<BYTE>(value));
}

TEST(BasicColours, AreTheClassicGrid)
{
    // As the grid shows them, 6 rows of 8. 0x400040 stands twice, in the seventh column of the
    // last two rows, as it does in the palette users know.
    constexpr unsigned Grid[fw::colour::BasicRows][fw::colour::BasicColumns] = {
        {0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF},
        {0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF},
        {0x804040, 0xFF8040, 0x00FF00, 0x008080, 0x004080, 0x8080FF, 0x800040, 0xFF0080},
        {0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0, 0x800080, 0x8000FF},
        {0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080},
        {0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0x400040, 0xFFFFFF},
    };
    const auto& basic = basicColours();
    std::size_t index = 0;
    for (int row = 0; row < fw::colour::BasicRows; ++row) {
        for (int column = 0; column < fw::colour::BasicColumns; ++column, ++index) {
            EXPECT_EQ(fw::colour::formatColourText(basic.at(index)),
                      fw::colour::formatColourText(rrggbb(Grid[row][column])))
                << "row " << row + 1 << ", column " << column + 1;
        }
    }
}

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
    // Reading a name out and typing it back gives the same colour. The one exception is a name
    // no CSS keyword has, chosen because CSS "green" is 008000; typing it must give nothing.
    const std::set<std::string> notKeywords = {"bright green"};
    int named = 0;
    for (const COLORREF c : basicColours()) {
        const std::string spoken(fw::colour::colourName(c));
        if (spoken.empty()) {
            continue;
        }
        ++named;
        std::string typed = spoken;
        typed.erase(std::remove(typed.begin(), typed.end(), ' '), typed.end());
        const std::optional<COLORREF> parsed = fw::colour::parseColourText(typed);
        if (notKeywords.contains(spoken)) {
            EXPECT_EQ(parsed, std::nullopt) << spoken;
        } else {
            EXPECT_EQ(parsed, c) << spoken << " does not type back as itself";
        }
    }
    EXPECT_EQ(named, 16);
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
