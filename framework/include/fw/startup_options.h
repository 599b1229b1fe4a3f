// The platform options of the process's command line. A desktop on Linux hands a process no
// show command, so it is taken from options that are consumed here, before the application
// sees anything; the toolkit's own standard options are passed on to it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fw/colour_text.h"
#include "fw/translate.h"
#include "fw/types.h"

namespace fw {

// --choose: the colour dialog alone, for a script, in place of the application's windows.
struct ChooseOptions
{
    COLORREF colour = 0;  // black, as the main window's dialog opens
    colour::CssFormat format = colour::CssFormat::Hex;
    bool expanded = false;
    std::vector<COLORREF> custom;  // the first custom colours, at most 16
    bool printCustom = false;
};

struct StartupOptions
{
    enum class Action
    {
        Run,
        Help,
        Version,
        Error
    };
    Action action = Action::Run;
    int showCommand = SW_SHOWNORMAL;
    std::vector<std::string> toolkitArgs;  // argv[0] first, then the toolkit's options
    std::string error;                     // one line, for Action::Error
    std::optional<ChooseOptions> choose;
};

// The error, if any, is in the language `tr` gives.
[[nodiscard]] StartupOptions parseStartupOptions(std::span<const char* const> argv,
                                                 const Translate& tr = untranslated);
// The --help text, in the language `tr` gives.
[[nodiscard]] std::string usageText(std::string_view program, const Translate& tr = untranslated);
// The line a usage error prints: the error and where to look for help.
[[nodiscard]] std::string usageErrorLine(std::string_view error, std::string_view program,
                                         const Translate& tr = untranslated);

// Exit codes of the layer's entry point, beside the application's own: a command line or a
// toolkit variable that makes no sense; a window system, screen or resources it cannot run on,
// or output it could not write; with --choose, a dialog closed without a colour.
inline constexpr int ExitUsage = 2;
inline constexpr int ExitCannotStart = 1;
inline constexpr int ExitCancelled = 3;

// What --choose prints after OK: the colour, and with --print-custom the 16 custom colours,
// always as #rrggbb so that --custom takes the line back. One line each.
[[nodiscard]] std::string chosenText(const ChooseOptions& options, COLORREF chosen,
                                     std::span<const COLORREF> custom);

}  // namespace fw
