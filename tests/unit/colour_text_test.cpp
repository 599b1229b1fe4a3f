// Field values and colours as text.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "fw/colour_text.h"
#include "test_colours.h"

namespace {

using namespace fw::colour::test;

// Checks both directions of the colour library's text handling: typed field numbers and colour
// strings going in, formatted and described colours coming out. The larger tests are tables of
// input and expected result, walked by a loop that carries on after a failed row, so one run shows
// all the bad rows. An empty optional stands for refused input, which keeps a refusal distinct
// from a valid 0 or black. The formatter and the colour parser are also run back to back, so a
// change to one has to be matched in the other. The tests share no state and can run in any order.
struct FieldCase
{
    // Held as std::string so that a row can contain a NUL byte or thousands of characters.
    std::string text;
    // Inclusive upper bound: larger numbers come back as this value, and a negative bound refuses
    // even a valid "5".
    int max;
    std::optional<int> expected;
};

// Spaces and tabs are trimmed at both ends, but a newline or carriage return is refused. What
// remains must be ASCII digits alone, so a sign is refused even in "-0". Numbers above the bound
// are clamped, not refused: "240" with bound 239 gives 239.
TEST(ParseFieldValue, Table)
{
    // Far too long for any built-in integer type, yet it must clamp to 255. With an "x" appended
    // it must be refused, so reaching the bound does not excuse the parser from checking the rest
    // of the text.
    const std::string tenKilobytes(10'000, '9');
    // Some literals are split because a hex escape takes in any hex digits that follow: "\xAB5"
    // would be read as one escape. Rows with a NUL pass an explicit length, since the text would
    // otherwise end there.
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
        {"1,5", 255, std::nullopt},
        {"1'000", 255, std::nullopt},
        {"1\xD9\xAB"
         "5",
         255, std::nullopt},  // Arabic decimal separator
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
        // Cut to 40 bytes so that a failure in a 10,000-byte row stays readable.
        SCOPED_TRACE(testing::Message() << '"' << c.text.substr(0, 40) << "\" max " << c.max);
        EXPECT_EQ(fw::colour::parseFieldValue(c.text, c.max), c.expected);
    }
}

// What a field keeps while it is typed: a separator typed between digits must not vanish, or
// "1,5" would become 15.
TEST(PendingFieldText, KeepsBlanksDigitsAndSeparatorsOnly)
{
    // This check is looser than parseFieldValue: "1,5" and the empty string may stay in the field
    // although parsing refuses both. Separators count only as complete UTF-8 sequences, so
    // "1\xD9", the first byte of an Arabic separator alone, is rejected.
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {" \t", true},
        {"1,5", true},
        {"1.5", true},
        {",", true},
        {"1 000", true},
        {"1'000", true},
        {"1\xC2\xA0"
         "000",
         true},  // no-break space
        {"1\xE2\x80\xAF"
         "000",
         true},  // narrow no-break space
        {"1\xD9\xAB"
         "5",
         true},  // Arabic decimal separator
        {"1\xD9\xAC"
         "000",
         true},  // Arabic thousands separator
        {"-5", false},
        {"+5", false},
        {"1e2", false},
        {"0x1F", false},
        {"12abc", false},
        {"\xD9\xA1\xD9\xA2", false},  // Arabic-Indic digits
        {"\xEF\xBC\x91", false},      // a full-width digit
        {"1\xD9", false},             // a separator cut short
        {std::string("1\0"
                     "5",
                     3),
         false},
        {"1\n5", false},
    };
    for (const auto& [text, pending] : cases) {
        EXPECT_EQ(fw::colour::isPendingFieldText(text), pending) << '"' << text << '"';
    }
}

TEST(ColourText, FormatIsUpperCaseRedFirst)
{
    // A COLORREF keeps red in its lowest byte, so this value is 0x00107F3A and printing it
    // directly as hex would give the channels in reverse.
    EXPECT_EQ(fw::colour::formatColourText(RGB(0x3A, 0x7F, 0x10)), "#3A7F10");
    // The low FF is red; the FF in the top byte is not part of the colour and must not reach the
    // text.
    EXPECT_EQ(fw::colour::formatColourText(0xFF0000FFU), "#FF0000");
    EXPECT_EQ(fw::colour::formatColourText(Black), "#000000");
}

TEST(ColourText, EveryColourRoundTrips)
{
    // Failures are counted and checked once at the end, so a broken conversion gives one report
    // instead of a flood.
    std::size_t failures = 0;
    for (COLORREF c = 0; c < ColourCount; ++c) {
        // The parser returns an optional, and an empty one never equals c, so refused text counts
        // as a failure too.
        if (fw::colour::parseColourText(fw::colour::formatColourText(c)) != c) {
            ++failures;
        }
    }
    EXPECT_EQ(failures, 0U);
}

// A colour's word first, then its value; the plain colours by their names, every other one by
// its hue (red again past 345 degrees) or its grey, and how dark, light or greyish it is.
TEST(ColourText, Descriptions)
{
    const std::pair<COLORREF, std::string_view> cases[] = {
        {Red, "red, #FF0000"},
        {RGB(0x80, 0x00, 0xFF), "violet, #8000FF"},
        {RGB(0xFF, 0x00, 0x20), "red, #FF0020"},
        {RGB(0xFF, 0x00, 0x80), "rose, #FF0080"},
        {RGB(0xFF, 0x80, 0x80), "light red, #FF8080"},
        {RGB(0x40, 0x00, 0x00), "dark red, #400000"},
        {RGB(0x80, 0x40, 0x00), "brown, #804000"},
        {RGB(0xFF, 0x80, 0x00), "orange, #FF8000"},
        {RGB(0x80, 0x80, 0x40), "greyish yellow, #808040"},
        {RGB(0x3A, 0x7F, 0x10), "dark yellow green, #3A7F10"},
        {RGB(0x10, 0x10, 0x10), "black, #101010"},
        {RGB(0x40, 0x40, 0x40), "dark grey, #404040"},
        {RGB(0xD0, 0xD0, 0xD0), "light grey, #D0D0D0"},
        {RGB(0xF8, 0xF8, 0xF8), "white, #F8F8F8"},
    };
    for (const auto& [colour, spoken] : cases) {
        EXPECT_EQ(fw::colour::describeColour(colour), spoken);
    }
}

struct ColourTextCase
{
    std::string text;
    std::optional<COLORREF> expected;
};

// Three-digit forms double each digit, so "#F80" means FF, 88, 00. Names ignore case but must
// match whole, and "green" is the half-bright 128 while "lime" is full green. Unlike field values,
// colour text may have line breaks around it.
TEST(ParseColourText, Table)
{
    // The length limit applies before trimming: 61 blanks plus "red" just fits, and one more blank
    // is refused.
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

// What another program reads: CSS's own forms, and for HSL the dialog's scale in degrees and
// percents, halves rounded up.
TEST(FormatCss, Table)
{
    using fw::colour::CssFormat;
    const struct
    {
        COLORREF colour;
        const char* hex;
        const char* rgb;
        const char* hsl;
    } cases[] = {
        {Black, "#000000", "rgb(0, 0, 0)", "hsl(0, 0%, 0%)"},
        {White, "#ffffff", "rgb(255, 255, 255)", "hsl(0, 0%, 100%)"},
        {Red, "#ff0000", "rgb(255, 0, 0)", "hsl(0, 100%, 50%)"},
        {RGB(0, 0, 255), "#0000ff", "rgb(0, 0, 255)", "hsl(240, 100%, 50%)"},
        {RGB(0, 128, 128), "#008080", "rgb(0, 128, 128)", "hsl(180, 100%, 25%)"},
        // A grey's hue is 0 for CSS, not the dialog's 160.
        {Grey, "#808080", "rgb(128, 128, 128)", "hsl(0, 0%, 50%)"},
        // Hue 159, sat 222, lum 102: 238.5 degrees, 92.5 % and 42.5 %, each rounded up.
        {RGB(0x08, 0x0E, 0xD1), "#080ed1", "rgb(8, 14, 209)", "hsl(239, 93%, 43%)"},
        // Just short of a whole turn is hue 0 on the dialog's scale, never 360 degrees.
        {RGB(255, 0, 1), "#ff0001", "rgb(255, 0, 1)", "hsl(0, 100%, 50%)"},
        // The top byte is no part of the colour.
        {0xFF123456U, "#563412", "rgb(86, 52, 18)", "hsl(30, 65%, 20%)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(fw::colour::formatCss(c.colour, CssFormat::Hex), c.hex);
        EXPECT_EQ(fw::colour::formatCss(c.colour, CssFormat::Rgb), c.rgb);
        EXPECT_EQ(fw::colour::formatCss(c.colour, CssFormat::Hsl), c.hsl);
        // What is written for another program reads back here, as --colour takes it.
        EXPECT_EQ(fw::colour::parseColourText(fw::colour::formatCss(c.colour, CssFormat::Hex)),
                  c.colour & 0xFFFFFFU);
    }
}

}  // namespace
