/*
 * Turns a chord such as "ctrl+shift+Tab" into keysym names. chordKeys cuts the text at each plus
 * sign and puts the pieces through keysymName, which swaps a modifier alias in any letter case for
 * its left-hand keysym and hands other names back unchanged.
 */
#include "chord.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace xt::detail {

std::string keysymName(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> aliases{{
        {"ctrl", "Control_L"},
        {"control", "Control_L"},
        {"alt", "Alt_L"},
        {"shift", "Shift_L"},
        {"super", "Super_L"},
        {"win", "Super_L"},
        {"meta", "Meta_L"},
    }};
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [alias, keysym] : aliases) {
        if (lower == alias) {
            return std::string(keysym);
        }
    }
    return std::string(name);
}

std::vector<std::string> chordKeys(std::string_view chord)
{
    std::vector<std::string> keys;
    std::size_t start = 0;
    // The <= keeps the result from ever being empty: "" gives one empty name, "ctrl+" gives
    // "Control_L" and an empty one.
    while (start <= chord.size()) {
        const std::size_t end = std::min(chord.find('+', start), chord.size());
        keys.push_back(keysymName(chord.substr(start, end - start)));
        start = end + 1;
    }
    return keys;
}

}  // namespace xt::detail
