// Colours the model's tests name, written out here rather than taken from the code under test.
#pragma once

#include <algorithm>
#include <cstddef>

#include "fw/palette.h"
#include "fw/types.h"

namespace fw::colour::test {

inline constexpr COLORREF Red = RGB(255, 0, 0);
inline constexpr COLORREF Green = RGB(0, 255, 0);
inline constexpr COLORREF Blue = RGB(0, 0, 255);
inline constexpr COLORREF Grey = RGB(128, 128, 128);
inline constexpr COLORREF Silver = RGB(192, 192, 192);
inline constexpr COLORREF Black = RGB(0, 0, 0);
inline constexpr COLORREF White = RGB(255, 255, 255);
inline constexpr std::size_t ColourCount = std::size_t{1} << 24U;

// The first basic swatch of that colour, or -1.
inline int basicIndex(COLORREF colour)
{
    const auto& basic = basicColours();
    const auto* const found = std::find(basic.begin(), basic.end(), colour);
    return found == basic.end() ? -1 : static_cast<int>(found - basic.begin());
}

}  // namespace fw::colour::test
