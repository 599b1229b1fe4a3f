// Colours and field values as text: what the fields take and show, and what a screen reader
// says.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fw/types.h"

namespace fw::colour {

// ASCII digits only, with optional spaces and tabs around them. Values above max are clamped to
// max, however many digits they have. Anything else (empty, signs, hex, other scripts' digits,
// NUL) is refused. A negative max refuses everything.
[[nodiscard]] std::optional<int> parseFieldValue(std::string_view text, int max) noexcept;

// "#RRGGBB", upper case, red first.
[[nodiscard]] std::string formatColourText(COLORREF colour);
// "#RRGGBB", "#RGB" (either case) or a CSS named colour (any case), with surrounding whitespace
// ignored. Longer than 64 bytes is refused outright.
[[nodiscard]] std::optional<COLORREF> parseColourText(std::string_view text) noexcept;

// For a screen reader: "red, #FF0000" or "#3A7F10 (red 58, green 127, blue 16)".
[[nodiscard]] std::string describeColour(COLORREF colour);

}  // namespace fw::colour
