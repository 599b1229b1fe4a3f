// The custom colours the dialog offers and fills.
#pragma once

#include <array>

#include "fw/palette.h"
#include "fw/types.h"

namespace fw::colour {

inline constexpr int CustomCount = 16;

// A default-constructed table is all white.
struct CustomColours
{
    std::array<COLORREF, CustomCount> colours = []() {
        std::array<COLORREF, CustomCount> all{};
        all.fill(White);
        return all;
    }();
    int nextSlot = 0;  // where "add to custom colours" writes when no custom swatch is selected
};

// The table shared by every dialog of this process, for the process's lifetime only.
[[nodiscard]] CustomColours& processCustomColours() noexcept;

}  // namespace fw::colour
