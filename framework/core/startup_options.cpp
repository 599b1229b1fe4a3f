#include "fw/startup_options.h"

#include <algorithm>
#include <array>

namespace fw {

namespace {

struct ToolkitOption
{
    std::string_view name;
    bool takesValue;
};

// The toolkit's standard options a user may give any program built on it.
constexpr std::array toolkitOptions{
    ToolkitOption{"display", true},
    ToolkitOption{"platform", true},
    ToolkitOption{"platformpluginpath", true},
    ToolkitOption{"platformtheme", true},
    ToolkitOption{"plugin", true},
    ToolkitOption{"qwindowgeometry", true},
    ToolkitOption{"qwindowicon", true},
    ToolkitOption{"qwindowtitle", true},
    ToolkitOption{"session", true},
    ToolkitOption{"style", true},
    ToolkitOption{"stylesheet", true},
    ToolkitOption{"name", true},
    ToolkitOption{"reverse", false},
    ToolkitOption{"nograb", false},
    ToolkitOption{"dograb", false},
    ToolkitOption{"sync", false},
};

struct ShowOption
{
    std::string_view spelling;
    int showCommand;
};

constexpr std::array showOptions{
    ShowOption{"--minimized", SW_SHOWMINIMIZED},
    ShowOption{"-iconic", SW_SHOWMINIMIZED},
    ShowOption{"--maximized", SW_SHOWMAXIMIZED},
};

constexpr const char* StartupContext = "Startup";

StartupOptions failure(const Translate& tr, const char* pattern, std::string_view arg)
{
    StartupOptions o;
    o.action = StartupOptions::Action::Error;
    o.error = fillIn(tr(StartupContext, pattern), {arg});
    return o;
}

}  // namespace

StartupOptions parseStartupOptions(std::span<const char* const> argv, const Translate& tr)
{
    StartupOptions result;
    result.toolkitArgs.emplace_back(argv.empty() || argv[0] == nullptr ? "" : argv[0]);

    bool optionsEnded = false;
    for (std::size_t i = 1; i < argv.size(); ++i) {
        const std::string_view arg = argv[i] == nullptr ? "" : argv[i];
        // As everywhere, "--" ends the options; the program takes no other arguments.
        if (optionsEnded) {
            return failure(tr, FW_TRANSLATE_NOOP("Startup", "unexpected argument '%1'"), arg);
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            result.action = StartupOptions::Action::Help;
            return result;
        }
        if (arg == "--version") {
            result.action = StartupOptions::Action::Version;
            return result;
        }
        const auto* show = std::find_if(showOptions.begin(), showOptions.end(),
                                        [&](const ShowOption& s) { return s.spelling == arg; });
        if (show != showOptions.end()) {
            result.showCommand = show->showCommand;
            continue;
        }
        if (arg.size() < 2 || arg[0] != '-') {
            return failure(tr, FW_TRANSLATE_NOOP("Startup", "unexpected argument '%1'"), arg);
        }
        // The toolkit's options come with one dash or two, and a value after '=' or next.
        std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
        const auto eq = name.find('=');
        const bool inlineValue = eq != std::string_view::npos;
        name = name.substr(0, eq);
        const auto* known = std::find_if(toolkitOptions.begin(), toolkitOptions.end(),
                                         [&](const ToolkitOption& o) { return o.name == name; });
        if (known == toolkitOptions.end() || (inlineValue && !known->takesValue)) {
            return failure(tr, FW_TRANSLATE_NOOP("Startup", "unknown option '%1'"), arg);
        }
        // The toolkit wants one dash, and the value as a separate argument.
        result.toolkitArgs.push_back(std::string("-").append(name));
        if (inlineValue) {
            result.toolkitArgs.emplace_back(arg.substr(arg.find('=') + 1));
            continue;
        }
        if (known->takesValue) {
            if (i + 1 >= argv.size() || argv[i + 1] == nullptr) {
                return failure(tr, FW_TRANSLATE_NOOP("Startup", "option '%1' needs a value"), arg);
            }
            result.toolkitArgs.emplace_back(argv[++i]);
        }
    }
    return result;
}

std::string usageText(std::string_view program, const Translate& tr)
{
    constexpr const char* context = "Usage";
    struct OptionLine
    {
        std::string_view spelling;
        const char* text;
    };
    // The spellings are what a user types, and stay as they are in every language.
    constexpr std::array options{
        OptionLine{"  --minimized, -iconic  ",
                   FW_TRANSLATE_NOOP("Usage", "start with the window minimized")},
        OptionLine{"  --maximized           ",
                   FW_TRANSLATE_NOOP("Usage", "start with the window maximized")},
        OptionLine{"  -h, --help            ",
                   FW_TRANSLATE_NOOP("Usage", "show this help and exit")},
        OptionLine{"      --version         ",
                   FW_TRANSLATE_NOOP("Usage", "show the version and exit")},
    };
    std::string text =
        fillIn(tr(context, FW_TRANSLATE_NOOP("Usage", "Usage: %1 [OPTION]...")), {program});
    text += '\n';
    text += tr(context, FW_TRANSLATE_NOOP("Usage", "Pick a colour and paint the window with it."));
    text += "\n\n";
    for (const OptionLine& line : options) {
        text += line.spelling;
        text += tr(context, line.text);
        text += '\n';
    }
    text += '\n';
    text += tr(context, FW_TRANSLATE_NOOP("Usage",
                                          "The toolkit's standard options are accepted too, among "
                                          "them -display DISPLAY,\n-platform NAME, -style STYLE "
                                          "and -reverse."));
    text += '\n';
    return text;
}

std::string usageErrorLine(std::string_view error, std::string_view program, const Translate& tr)
{
    return fillIn(tr(StartupContext, FW_TRANSLATE_NOOP("Startup", "%1 (try '%2 --help')")),
                  {error, program});
}

}  // namespace fw
