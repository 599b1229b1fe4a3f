// Colours and field values as text: what the fields take and show, and what a screen reader
// says.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fw/translate.h"
#include "fw/types.h"

namespace fw::colour {

// ASCII digits only, with optional spaces and tabs around them. Values above max are clamped to
// max, however many digits they have. Anything else (empty, signs, hex, other scripts' digits,
// NUL) is refused. A negative max refuses everything.
[[nodiscard]] std::optional<int> parseFieldValue(std::string_view text, int max) noexcept;
// Text a field keeps while it is typed, though it takes no value from it: blanks, and ASCII
// digits with the separators a number is written with in some language ("1,5", "1.5",
// "1 000"). Refusing the separator key instead would leave "15" from "1,5"; the text
// is refused when editing ends, and the value in force comes back. UTF-8.
[[nodiscard]] bool isPendingFieldText(std::string_view text) noexcept;

// "#RRGGBB", upper case, red first.
[[nodiscard]] std::string formatColourText(COLORREF colour);

// How a colour is written for another program to read.
enum class CssFormat
{
    Hex,  // #rrggbb
    Rgb,  // rgb(r, g, b)
    Hsl   // hsl(h, s%, l%), whole degrees and percents
};
// As CSS writes it. For Hsl the dialog's hue, saturation and luminance are turned into degrees
// and percents, each rounded to the nearest whole number, halves up (CSS's round()); a grey has
// hue 0, as CSS gives it.
[[nodiscard]] std::string formatCss(COLORREF colour, CssFormat format);
// "#RRGGBB", "#RGB" (either case) or a CSS named colour (any case), with surrounding whitespace
// ignored. Longer than 64 bytes is refused outright.
[[nodiscard]] std::optional<COLORREF> parseColourText(std::string_view text) noexcept;

// For a screen reader: "red, #FF0000" or "dark greyish green, #3A7F10", in the language `tr`
// gives.
[[nodiscard]] std::string describeColour(COLORREF colour, const Translate& tr = untranslated);

}  // namespace fw::colour
