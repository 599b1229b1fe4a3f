// The process made fit for the toolkit before it starts, and the screen checked once it has:
// whatever would make a run hang, crash or start another program is refused here in one line.
#pragma once

#include <optional>
#include <string>

#include "fw/translate.h"

namespace fw {

struct StartRefusal
{
    int exitCode;
    std::string line;
};

// Before the toolkit: the standard descriptors, the descriptor and address-space limits, the
// toolkit's scale variables and the session bus. Each line is in the language `tr` gives.
[[nodiscard]] std::optional<StartRefusal> prepareToStart(const Translate& tr);

// Once the toolkit runs: a screen the dialog can show its colours on.
[[nodiscard]] std::optional<StartRefusal> checkScreen(const Translate& tr);

}  // namespace fw
