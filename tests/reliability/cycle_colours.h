// The colour a long run accepts at each cycle: spread over the cube, never the same twice
// running, and never the white the main window starts with.
#pragma once

#include <cstdint>

namespace rel {

// 0xRRGGBB.
[[nodiscard]] constexpr std::uint32_t cycleColour(int cycle)
{
    const auto channel = [cycle](int step) {
        return static_cast<std::uint32_t>((cycle * step + 17) % 256);
    };
    return channel(53) << 16U | channel(97) << 8U | channel(193);
}

}  // namespace rel
