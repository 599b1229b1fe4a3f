#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fw/startup_options.h"

namespace {

using Action = fw::StartupOptions::Action;

fw::StartupOptions parse(std::vector<const char*> args)
{
    // The parser expects argv as main gets it, with the program's name first. The vector is taken
    // by value so that the name can be put in front.
    args.insert(args.begin(), "colour-dialog");
    return fw::parseStartupOptions(args);
}

struct OptionCase
{
    std::vector<const char*> args;
    Action action;
    // Compared only when the action is Run; in the other rows it is a filler.
    int show;
    std::vector<std::string> toolkit;  // after argv[0]
    std::string error;
};

TEST(StartupOptions, Table)
{
    // The program's own options take no value, so "--minimized=yes" is unknown as a whole, and the
    // error quotes it in full.
    const std::vector<OptionCase> cases{
        {{}, Action::Run, SW_SHOWNORMAL, {}, ""},
        {{"--minimized"}, Action::Run, SW_SHOWMINIMIZED, {}, ""},
        {{"-iconic"}, Action::Run, SW_SHOWMINIMIZED, {}, ""},
        {{"--maximized"}, Action::Run, SW_SHOWMAXIMIZED, {}, ""},
        // The last show option wins.
        {{"--maximized", "-iconic"}, Action::Run, SW_SHOWMINIMIZED, {}, ""},
        {{"--help"}, Action::Help, SW_SHOWNORMAL, {}, ""},
        {{"-h"}, Action::Help, SW_SHOWNORMAL, {}, ""},
        {{"--version"}, Action::Version, SW_SHOWNORMAL, {}, ""},
        {{"--bogus"}, Action::Error, SW_SHOWNORMAL, {}, "unknown option '--bogus'"},
        {{"-x"}, Action::Error, SW_SHOWNORMAL, {}, "unknown option '-x'"},
        {{"file.txt"}, Action::Error, SW_SHOWNORMAL, {}, "unexpected argument 'file.txt'"},
        {{"-"}, Action::Error, SW_SHOWNORMAL, {}, "unexpected argument '-'"},
        {{"--minimized=yes"}, Action::Error, SW_SHOWNORMAL, {}, "unknown option '--minimized=yes'"},
        {{"-reverse=1"}, Action::Error, SW_SHOWNORMAL, {}, "unknown option '-reverse=1'"},
        {{"-display"}, Action::Error, SW_SHOWNORMAL, {}, "option '-display' needs a value"},
        // "--" ends the options, and nothing may follow it.
        {{"--maximized", "--"}, Action::Run, SW_SHOWMAXIMIZED, {}, ""},
        {{"--", "--help"}, Action::Error, SW_SHOWNORMAL, {}, "unexpected argument '--help'"},
        {{"--", "--"}, Action::Error, SW_SHOWNORMAL, {}, "unexpected argument '--'"},
        // The toolkit's own options go to it, with one dash and the value apart.
        {{"-display", ":3", "--maximized"}, Action::Run, SW_SHOWMAXIMIZED, {"-display", ":3"}, ""},
        {{"--platform=offscreen"}, Action::Run, SW_SHOWNORMAL, {"-platform", "offscreen"}, ""},
        {{"-reverse", "-style", "fusion"},
         Action::Run,
         SW_SHOWNORMAL,
         {"-reverse", "-style", "fusion"},
         ""},
    };
    for (const OptionCase& c : cases) {
        const std::string label = c.args.empty() ? "(none)" : c.args.front();
        const fw::StartupOptions o = parse(c.args);
        EXPECT_EQ(o.action, c.action) << label;
        EXPECT_EQ(o.error, c.error) << label;
        if (c.action == Action::Run) {
            EXPECT_EQ(o.showCommand, c.show) << label;
            // Stops the test here on an empty list, since front() and begin() + 1 below need at
            // least one element.
            ASSERT_FALSE(o.toolkitArgs.empty()) << label;
            EXPECT_EQ(o.toolkitArgs.front(), "colour-dialog") << label;
            // Skips the program's name, so the table's toolkit column lists only what follows it.
            EXPECT_EQ(std::vector<std::string>(o.toolkitArgs.begin() + 1, o.toolkitArgs.end()),
                      c.toolkit)
                << label;
        }
    }
}

struct ChooseCase
{
    const char* name;
    std::vector<const char*> args;
    // Taken: the colour, the format, expanded, the custom colours, print-custom.
    COLORREF colour = 0;
    fw::colour::CssFormat format = fw::colour::CssFormat::Hex;
    bool expanded = false;
    std::vector<COLORREF> custom{};
    bool printCustom = false;
};

TEST(ChooseOptions, TakesEachOptionInEitherSpelling)
{
    using fw::colour::CssFormat;
    const std::vector<ChooseCase> cases{
        {.name = "plain", .args = {"--choose"}},
        {.name = "colour apart",
         .args = {"--choose", "--colour", "#FF8000"},
         .colour = RGB(255, 128, 0)},
        {.name = "colour after =",
         .args = {"--colour=#f80", "--choose"},
         .colour = RGB(255, 136, 0)},
        {.name = "colour by name",
         .args = {"--choose", "--colour", " Teal "},
         .colour = RGB(0, 128, 128)},
        {.name = "rgb", .args = {"--choose", "--format", "rgb"}, .format = CssFormat::Rgb},
        {.name = "hsl", .args = {"--choose", "--format=hsl"}, .format = CssFormat::Hsl},
        {.name = "hex", .args = {"--choose", "--format=hex"}, .format = CssFormat::Hex},
        {.name = "expanded", .args = {"--choose", "--expanded"}, .expanded = true},
        {.name = "custom",
         .args = {"--choose", "--custom", "red,#00F, #010203"},
         .custom = {RGB(255, 0, 0), RGB(0, 0, 255), RGB(1, 2, 3)}},
        {.name = "custom and print",
         .args = {"--choose", "--print-custom", "--custom=white"},
         .custom = {RGB(255, 255, 255)},
         .printCustom = true},
        // The toolkit's options still go to it.
        {.name = "with a toolkit option", .args = {"-reverse", "--choose"}},
    };
    for (const ChooseCase& c : cases) {
        const fw::StartupOptions o = parse(c.args);
        ASSERT_EQ(o.action, Action::Run) << c.name << ": " << o.error;
        ASSERT_TRUE(o.choose.has_value()) << c.name;
        EXPECT_EQ(o.choose->colour, c.colour) << c.name;
        EXPECT_EQ(o.choose->format, c.format) << c.name;
        EXPECT_EQ(o.choose->expanded, c.expanded) << c.name;
        EXPECT_EQ(o.choose->custom, c.custom) << c.name;
        EXPECT_EQ(o.choose->printCustom, c.printCustom) << c.name;
    }
    EXPECT_FALSE(parse({}).choose.has_value());
    EXPECT_FALSE(parse({"--maximized"}).choose.has_value());
}

TEST(ChooseOptions, SixteenCustomColoursAtMost)
{
    std::string sixteen = "#000001";
    for (int i = 2; i <= 16; ++i) {
        sixteen += ",#0000" + std::string(i < 10 ? "0" : "") + std::to_string(i);
    }
    const fw::StartupOptions o = parse({"--choose", "--custom", sixteen.c_str()});
    ASSERT_TRUE(o.choose.has_value()) << o.error;
    ASSERT_EQ(o.choose->custom.size(), 16U);
    EXPECT_EQ(o.choose->custom.back(), RGB(0, 0, 0x16));

    const std::string seventeen = sixteen + ",red";
    EXPECT_EQ(parse({"--choose", "--custom", seventeen.c_str()}).error,
              "option '--custom': more than 16 colours");
}

TEST(ChooseOptions, BadInputIsOneLineNamingIt)
{
    const std::string longList(1025, 'a');
    const std::string longColour = std::string(70, 'z') + "\x1b[31m";
    const std::string longColourArg = "--colour=" + longColour;
    // Cut after 64 bytes, and never inside a character: "é" is two bytes, the 64th and 65th.
    const std::string accented = std::string(63, 'e') + "\xC3\xA9";
    const struct
    {
        std::vector<const char*> args;
        std::string error;
    } cases[] = {
        {{"--choose", "--colour", "tael"}, "option '--colour': 'tael' is not a colour"},
        {{"--choose", "--colour="}, "option '--colour': '' is not a colour"},
        {{"--choose", "--colour"}, "option '--colour' needs a value"},
        {{"--choose", "--format"}, "option '--format' needs a value"},
        {{"--choose", "--custom"}, "option '--custom' needs a value"},
        {{"--choose", "--colour", "#1234"}, "option '--colour': '#1234' is not a colour"},
        {{"--choose", "--colour", "red\tblue\n"}, "option '--colour': 'red?blue?' is not a colour"},
        {{"--choose", longColourArg.c_str()},
         "option '--colour': '" + std::string(64, 'z') + "...' is not a colour"},
        {{"--choose", "--colour", accented.c_str()},
         "option '--colour': '" + std::string(63, 'e') + "...' is not a colour"},
        {{"--choose", "--format", "cmyk"}, "option '--format': 'cmyk' is not hex, rgb or hsl"},
        {{"--choose", "--format", "HEX"}, "option '--format': 'HEX' is not hex, rgb or hsl"},
        {{"--choose", "--custom", "red,,blue"}, "option '--custom': colour 2, '', is not a colour"},
        {{"--choose", "--custom", "red,"}, "option '--custom': colour 2, '', is not a colour"},
        {{"--choose", "--custom", ""}, "option '--custom': colour 1, '', is not a colour"},
        {{"--choose", "--custom", "red,rgb(1,2,3)"},
         "option '--custom': colour 2, 'rgb(1', is not a colour"},
        {{"--choose", "--custom", longList.c_str()}, "option '--custom': longer than 1024 bytes"},
        {{"--choose", "--choose"}, "option '--choose' given twice"},
        {{"--choose", "--colour", "red", "--colour=blue"}, "option '--colour' given twice"},
        {{"--choose", "--expanded", "--expanded"}, "option '--expanded' given twice"},
        {{"--choose", "--format=hex", "--format", "hex"}, "option '--format' given twice"},
        {{"--choose=yes"}, "unknown option '--choose=yes'"},
        {{"--choose", "--print-custom=1"}, "unknown option '--print-custom=1'"},
        // Without --choose its options mean nothing; the first one given is named.
        {{"--format", "rgb", "--expanded"}, "option '--format' needs --choose"},
        {{"--print-custom"}, "option '--print-custom' needs --choose"},
        {{"--choose", "--maximized"}, "option '--maximized' does not go with --choose"},
        {{"-iconic", "--choose"}, "option '-iconic' does not go with --choose"},
        // The color spelling is not one of them.
        {{"--choose", "--color", "red"}, "unknown option '--color'"},
    };
    for (const auto& c : cases) {
        const fw::StartupOptions o = parse(c.args);
        EXPECT_EQ(o.action, Action::Error) << c.error;
        EXPECT_EQ(o.error, c.error);
    }
}

TEST(ChooseOptions, PrintsTheColourAndThePaletteForCustomToTakeBack)
{
    using fw::colour::CssFormat;
    std::array<COLORREF, 16> custom{};
    custom.fill(RGB(255, 255, 255));
    custom[0] = RGB(0x12, 0xAB, 0xEF);
    fw::ChooseOptions options;
    EXPECT_EQ(fw::chosenText(options, RGB(0xAB, 0xCD, 0xEF), custom), "#abcdef\n");
    options.format = CssFormat::Rgb;
    options.printCustom = true;
    const std::string palette = "#12abef" + [] {
        std::string rest;
        for (int i = 1; i < 16; ++i) {
            rest += ",#ffffff";
        }
        return rest;
    }();
    const std::string text = fw::chosenText(options, RGB(1, 2, 3), custom);
    EXPECT_EQ(text, "rgb(1, 2, 3)\n" + palette + "\n");
    // The second line is a --custom list.
    const std::string arg = "--custom=" + palette;
    const fw::StartupOptions back = parse({"--choose", arg.c_str()});
    ASSERT_TRUE(back.choose.has_value()) << back.error;
    EXPECT_TRUE(std::equal(custom.begin(), custom.end(), back.choose->custom.begin(),
                           back.choose->custom.end()));
}

TEST(StartupOptions, HelpNamesEveryOption)
{
    const std::string help = fw::usageText("colour-dialog");
    for (const char* option :
         {"--minimized", "-iconic", "--maximized", "--help", "--version", "--choose", "--colour",
          "--format", "--expanded", "--custom", "--print-custom"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

}  // namespace
