// The core's texts as a translation sees them: every piece passes through it, placeholders
// may move, and what a user types stays as it is.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "fw/colour_text.h"
#include "fw/startup_options.h"
#include "fw/translate.h"
#include "test_colours.h"

namespace {

using namespace fw::colour::test;

TEST(FillIn, Table)
{
    struct Case
    {
        std::string_view pattern;
        std::string expected;
    };
    const Case cases[] = {
        {"%1, %2", "a, b"}, {"%2 (%1)", "b (a)"}, {"%1%1", "aa"},     {"%3 stays", "%3 stays"},
        {"100%", "100%"},   {"%%1", "%a"},        {"%0 %a", "%0 %a"}, {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fw::fillIn(c.pattern, {"a", "b"}), c.expected) << c.pattern;
    }
    // An argument that looks like a placeholder is not filled in again.
    EXPECT_EQ(fw::fillIn("%1 %2", {"%2", "x"}), "%2 x");
}

// A translation that marks every piece it is asked for, and says the description backwards.
std::string marked(const char* context, const char* text)
{
    const std::string_view t = text;
    if (t == "%1, %2") {
        return "%2 = %1";
    }
    if (t == "dark %1" || t == "greyish %1") {
        return std::string("%1-") + text[0];
    }
    return std::string("<") + context + ':' + text + '>';
}

TEST(Translate, ColourDescriptionsUseTheTranslation)
{
    EXPECT_EQ(fw::colour::describeColour(Red, marked), "#FF0000 = <ColourName:red>");
    // A word and its shades are translated each on its own, the word first.
    EXPECT_EQ(fw::colour::describeColour(RGB(0x3A, 0x7F, 0x10), marked),
              "#3A7F10 = <ColourName:yellow green>-d");
    EXPECT_EQ(fw::colour::describeColour(RGB(0x80, 0x80, 0x40), marked),
              "#808040 = <ColourName:yellow>-g");
}

TEST(Translate, HelpTranslatesItsSentencesAndKeepsTheOptions)
{
    const std::string help = fw::usageText("colour-dialog", marked);
    EXPECT_EQ(help.substr(0, help.find('\n')), "<Usage:Usage: colour-dialog [OPTION]...>");
    EXPECT_NE(help.find("  --minimized, -iconic  <Usage:start with the window minimized>\n"),
              std::string::npos);
    EXPECT_NE(help.find("      --version         <Usage:show the version and exit>\n"),
              std::string::npos);
    // Nothing is left untranslated: every line but the blank ones holds a marked piece.
    std::size_t start = 0;
    while (start < help.size()) {
        const std::size_t end = help.find('\n', start);
        const std::string line = help.substr(start, end - start);
        EXPECT_TRUE(line.empty() || line.find("<Usage:") != std::string::npos ||
                    line.find('>') != std::string::npos)
            << line;
        start = end + 1;
    }
}

}  // namespace
