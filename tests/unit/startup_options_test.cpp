/*
 * Runs command lines through parseStartupOptions and compares what comes back: the action, the
 * show command, the arguments left for the toolkit and the error text. Most cases are rows of one
 * table, so a new option usually needs only a new row. A second test looks for the option names in
 * the help text.
 */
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

TEST(StartupOptions, HelpNamesEveryOption)
{
    const std::string help = fw::usageText("colour-dialog");
    // This list is kept by hand: an option added to the program is checked only once it is added
    // here.
    for (const char* option : {"--minimized", "-iconic", "--maximized", "--help", "--version"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

}  // namespace
