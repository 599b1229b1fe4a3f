// A pointer and a keyboard plugged into a wlroots compositor's seat for as long as the object
// lives, through the virtual-pointer and virtual-keyboard protocols: input arrives at programs
// as a real device's would, and the seat keeps both capabilities between events.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "xt/geometry.h"

namespace xt::detail {

class VirtualSeat
{
public:
    // Pointer positions are points of a `width` x `height` extent, which the compositor spreads
    // over its output layout: the layout's size in its units, or its outputs' pixels.
    VirtualSeat(const std::filesystem::path& socket, int width, int height);
    ~VirtualSeat();
    VirtualSeat(const VirtualSeat&) = delete;
    VirtualSeat& operator=(const VirtualSeat&) = delete;

    // Each returns once the compositor has handled the events.
    void moveMouse(Point p) const;
    void button(int button, bool down) const;  // 1 left, 2 middle, 3 right, as in X
    // A keysym name as xkbcommon knows it ("Return", "F4", "a"); false if the keymap lacks it.
    [[nodiscard]] bool key(std::string_view keysym, bool down) const;
    // One character: its key, with Shift where the keymap needs it.
    [[nodiscard]] bool character(char32_t c) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace xt::detail
