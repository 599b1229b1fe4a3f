// Key names as the bed's callers write them, for every lane's keyboard.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace xt::detail {

// The keysym name for a key or one of the modifier aliases ("ctrl", "alt", "shift", "super").
[[nodiscard]] std::string keysymName(std::string_view name);

// "ctrl+shift+Tab" as keysym names, in order.
[[nodiscard]] std::vector<std::string> chordKeys(std::string_view chord);

}  // namespace xt::detail
