// The platform options of the process's command line. A desktop on Linux hands a process no
// show command, so it is taken from options that are consumed here, before the application
// sees anything; the toolkit's own standard options are passed on to it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fw/translate.h"
#include "fw/types.h"

namespace fw {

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
// or output it could not write.
inline constexpr int ExitUsage = 2;
inline constexpr int ExitCannotStart = 1;

}  // namespace fw
