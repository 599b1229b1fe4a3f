// The basic colours the dialog offers, and the names colours are spoken and typed by.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "fw/types.h"

namespace fw::colour {

inline constexpr COLORREF White = 0x00FFFFFFU;
inline constexpr COLORREF Black = 0x00000000U;
// What is left of a COLORREF once its top byte is dropped.
inline constexpr COLORREF RgbMask = 0x00FFFFFFU;

// Written 0xRRGGBB, the order colours are spelled in everywhere outside COLORREF.
[[nodiscard]] constexpr COLORREF fromRrggbb(std::uint32_t rrggbb) noexcept
{
    return RGB(static_cast<BYTE>(rrggbb >> 16U), static_cast<BYTE>(rrggbb >> 8U),
               static_cast<BYTE>(rrggbb));
}

// 6 rows of 8, row by row.
inline constexpr int BasicRows = 6;
inline constexpr int BasicColumns = 8;
inline constexpr int BasicCount = BasicRows * BasicColumns;
[[nodiscard]] const std::array<COLORREF, BasicCount>& basicColours() noexcept;

// A short human name ("red", "navy", "bright green") for the plain colours of the palette,
// empty for any other colour. A name that is also a CSS colour keyword (spaces removed) names
// the same colour there, so speaking a name and typing it agree.
[[nodiscard]] std::string_view colourName(COLORREF colour) noexcept;
// A word for any colour, for a listener to tell colours apart by ear: its hue's word ("violet"),
// or a grey's, and how it differs from the plain hue. The words are keys of their translations
// in the context "ColourName"; `shades` are patterns with %1 for the word, applied in order.
struct ColourWord
{
    std::string_view word;
    std::array<std::string_view, 2> shades{};  // "greyish %1", then "dark %1" or "light %1"
};
[[nodiscard]] ColourWord colourWord(COLORREF colour) noexcept;
// The CSS named colour of that name, in any case; nothing for any other text.
[[nodiscard]] std::optional<COLORREF> cssColour(std::string_view name) noexcept;

}  // namespace fw::colour
