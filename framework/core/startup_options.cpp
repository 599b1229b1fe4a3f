#include "fw/startup_options.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <optional>

#include "fw/custom_colours.h"

namespace fw {

namespace {

// Names are stored without dashes, because the parser strips one or two before it searches.
// takesValue decides both whether "=value" is accepted and whether the next argument is consumed.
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

// Matched whole, dashes included, so "--iconic" or "-maximized" misses this table and is refused
// as an unknown option.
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

enum class ChooseOption : std::size_t
{
    Choose,
    Colour,
    Format,
    Expanded,
    Custom,
    PrintCustom,
    Count
};

struct ChooseSpelling
{
    std::string_view spelling;
    ChooseOption option;
    bool takesValue;
};

constexpr std::array chooseOptions{
    ChooseSpelling{"--choose", ChooseOption::Choose, false},
    ChooseSpelling{"--colour", ChooseOption::Colour, true},
    ChooseSpelling{"--format", ChooseOption::Format, true},
    ChooseSpelling{"--expanded", ChooseOption::Expanded, false},
    ChooseSpelling{"--custom", ChooseOption::Custom, true},
    ChooseSpelling{"--print-custom", ChooseOption::PrintCustom, false},
};

struct FormatName
{
    std::string_view name;
    colour::CssFormat format;
};

constexpr std::array formatNames{
    FormatName{"hex", colour::CssFormat::Hex},
    FormatName{"rgb", colour::CssFormat::Rgb},
    FormatName{"hsl", colour::CssFormat::Hsl},
};

// Sixteen colours of the longest text the dialog takes, and their commas, with room to spare.
constexpr std::size_t CustomListLimit = 1024;
constexpr std::size_t EchoLimit = 64;

// A value from the command line in a message: bounded, and with nothing a terminal acts on.
std::string quoted(std::string_view text)
{
    std::string_view shown = text.substr(0, EchoLimit);
    // Cut before a character, not inside its UTF-8 bytes.
    if (shown.size() < text.size()) {
        while (!shown.empty() &&
               (static_cast<unsigned char>(text[shown.size()]) & 0xC0U) == 0x80U) {
            shown.remove_suffix(1);
        }
    }
    std::string out = "'";
    for (const char c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        out += byte < 0x20U || byte == 0x7FU ? '?' : c;
    }
    if (shown.size() < text.size()) {
        out += "...";
    }
    return out + "'";
}

constexpr const char* StartupContext = "Startup";

// The error's line, or nullopt once `list` is in `custom`.
std::optional<std::string> parseCustomList(std::string_view list, std::vector<COLORREF>& custom,
                                           const Translate& tr)
{
    if (list.size() > CustomListLimit) {
        return fillIn(tr(StartupContext,
                         FW_TRANSLATE_NOOP("Startup", "option '--custom': longer than %1 bytes")),
                      {std::to_string(CustomListLimit)});
    }
    for (std::size_t start = 0;;) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view item = list.substr(start, comma - start);
        if (custom.size() == colour::CustomCount) {
            return fillIn(tr(StartupContext, FW_TRANSLATE_NOOP("Startup",
                                                               "option '--custom': more "
                                                               "than %1 colours")),
                          {std::to_string(colour::CustomCount)});
        }
        const auto parsed = colour::parseColourText(item);
        if (!parsed) {
            return fillIn(tr(StartupContext, FW_TRANSLATE_NOOP("Startup",
                                                               "option '--custom': "
                                                               "colour %1, %2, is not "
                                                               "a colour")),
                          {std::to_string(custom.size() + 1), quoted(item)});
        }
        custom.push_back(*parsed);
        if (comma == list.size()) {
            return std::nullopt;
        }
        start = comma + 1;
    }
}

// The error's line, or nullopt once `value` is in `choose`.
std::optional<std::string> takeChooseValue(ChooseOption option, std::string_view value,
                                           ChooseOptions& choose, const Translate& tr)
{
    switch (option) {
        case ChooseOption::Colour:
            if (const auto parsed = colour::parseColourText(value)) {
                choose.colour = *parsed;
                return std::nullopt;
            }
            return fillIn(tr(StartupContext,
                             FW_TRANSLATE_NOOP("Startup", "option '--colour': %1 is not a colour")),
                          {quoted(value)});
        case ChooseOption::Format: {
            const auto* known = std::find_if(formatNames.begin(), formatNames.end(),
                                             [&](const FormatName& f) { return f.name == value; });
            if (known == formatNames.end()) {
                return fillIn(tr(StartupContext, FW_TRANSLATE_NOOP("Startup",
                                                                   "option '--format': %1 "
                                                                   "is not hex, rgb or "
                                                                   "hsl")),
                              {quoted(value)});
            }
            choose.format = known->format;
            return std::nullopt;
        }
        case ChooseOption::Custom:
            return parseCustomList(value, choose.custom, tr);
        case ChooseOption::Expanded:
            choose.expanded = true;
            return std::nullopt;
        case ChooseOption::PrintCustom:
            choose.printCustom = true;
            return std::nullopt;
        case ChooseOption::Choose:
        case ChooseOption::Count:
            break;
    }
    return std::nullopt;
}

// Starts from a fresh result, so a refused command line carries none of the toolkit arguments
// gathered before the error.
StartupOptions failure(std::string message)
{
    StartupOptions o;
    o.action = StartupOptions::Action::Error;
    o.error = std::move(message);
    return o;
}

// A failure whose line is `pattern`, in the language `tr` gives, naming `arg`.
StartupOptions failure(const Translate& tr, const char* pattern, std::string_view arg)
{
    return failure(fillIn(tr(StartupContext, pattern), {arg}));
}

}  // namespace

StartupOptions parseStartupOptions(std::span<const char* const> argv, const Translate& tr)
{
    StartupOptions result;
    result.toolkitArgs.emplace_back(argv.empty() || argv[0] == nullptr ? "" : argv[0]);

    ChooseOptions choose;
    std::bitset<static_cast<std::size_t>(ChooseOption::Count)> given;
    std::string_view firstChooseOption;  // the first given that needs --choose
    std::string_view showOption;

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
            showOption = show->spelling;
            continue;
        }
        const std::string_view spelling = arg.substr(0, arg.find('='));
        const auto* chooseOption =
            std::find_if(chooseOptions.begin(), chooseOptions.end(),
                         [&](const ChooseSpelling& c) { return c.spelling == spelling; });
        if (chooseOption != chooseOptions.end()) {
            const bool inlineValue = spelling.size() < arg.size();
            if (inlineValue && !chooseOption->takesValue) {
                return failure(tr, FW_TRANSLATE_NOOP("Startup", "unknown option '%1'"), arg);
            }
            const auto bit = static_cast<std::size_t>(chooseOption->option);
            if (given.test(bit)) {
                return failure(tr, FW_TRANSLATE_NOOP("Startup", "option '%1' given twice"),
                               spelling);
            }
            given.set(bit);
            if (chooseOption->option != ChooseOption::Choose && firstChooseOption.empty()) {
                firstChooseOption = spelling;
            }
            std::string_view value;
            if (inlineValue) {
                value = arg.substr(spelling.size() + 1);
            } else if (chooseOption->takesValue) {
                if (i + 1 >= argv.size() || argv[i + 1] == nullptr) {
                    return failure(tr, FW_TRANSLATE_NOOP("Startup", "option '%1' needs a value"),
                                   spelling);
                }
                value = argv[++i];
            }
            if (auto error = takeChooseValue(chooseOption->option, value, choose, tr)) {
                return failure(std::move(*error));
            }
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
    if (!given.test(static_cast<std::size_t>(ChooseOption::Choose))) {
        if (!firstChooseOption.empty()) {
            return failure(tr, FW_TRANSLATE_NOOP("Startup", "option '%1' needs --choose"),
                           firstChooseOption);
        }
        return result;
    }
    // The main window's show commands mean nothing to a dialog that stands alone.
    if (!showOption.empty()) {
        return failure(tr, FW_TRANSLATE_NOOP("Startup", "option '%1' does not go with --choose"),
                       showOption);
    }
    result.choose = std::move(choose);
    return result;
}

std::string chosenText(const ChooseOptions& options, COLORREF chosen,
                       std::span<const COLORREF> custom)
{
    std::string text = colour::formatCss(chosen, options.format) + '\n';
    if (options.printCustom) {
        for (std::size_t i = 0; i < custom.size(); ++i) {
            text += (i == 0 ? "" : ",") + colour::formatCss(custom[i], colour::CssFormat::Hex);
        }
        text += '\n';
    }
    return text;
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
    constexpr std::array chooseLines{
        OptionLine{"      --choose          ",
                   FW_TRANSLATE_NOOP("Usage",
                                     "open the colour dialog alone and print the colour "
                                     "chosen")},
        OptionLine{"      --colour=COLOUR   ",
                   FW_TRANSLATE_NOOP("Usage", "the colour it opens on: #RRGGBB, #RGB or a name")},
        OptionLine{"      --format=FORMAT   ",
                   FW_TRANSLATE_NOOP("Usage", "hex (#rrggbb, the default), rgb or hsl")},
        OptionLine{"      --expanded        ",
                   FW_TRANSLATE_NOOP("Usage", "open with the custom colour editor shown")},
        OptionLine{"      --custom=LIST     ",
                   FW_TRANSLATE_NOOP("Usage", "up to 16 custom colours, separated by commas")},
        OptionLine{"      --print-custom    ",
                   FW_TRANSLATE_NOOP("Usage", "print the 16 custom colours on a second line")},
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
    text += tr(context, FW_TRANSLATE_NOOP("Usage", "For a script:"));
    text += '\n';
    for (const OptionLine& line : chooseLines) {
        text += line.spelling;
        text += tr(context, line.text);
        text += '\n';
    }
    text += fillIn(tr(context, FW_TRANSLATE_NOOP("Usage",
                                                 "With --choose, OK prints the colour and exits "
                                                 "with 0; closed without a colour,\nthe dialog "
                                                 "prints nothing and the exit code is %1.")),
                   {std::to_string(ExitCancelled)});
    text += "\n\n";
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
