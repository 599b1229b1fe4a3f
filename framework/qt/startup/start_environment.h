// The process made fit for the toolkit before it starts, and the screen checked once it has:
// whatever would make a run hang, crash or start another program is refused here in one line.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "fw/translate.h"

namespace fw {

struct StartRefusal
{
    int exitCode;
    std::string line;
};

// Before the toolkit: the standard descriptors, the limits, the toolkit's scale variables, the
// session bus and the display server the toolkit is going to use with `toolkitArgs`. What the
// program does without (a bus that does not answer) is said on stderr as `program`.
// Each refusal is in the language `tr` gives.
[[nodiscard]] std::optional<StartRefusal> prepareToStart(const std::string& program,
                                                         std::span<const std::string> toolkitArgs,
                                                         const Translate& tr);

// Once the toolkit runs: a screen the dialog can show its colours on.
[[nodiscard]] std::optional<StartRefusal> checkScreen(const Translate& tr);

}  // namespace fw
