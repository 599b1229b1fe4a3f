// A pointer and a keyboard through KWin's fake-input protocol (org_kde_kwin_fake_input): the
// compositor takes the events as its own input devices' and hands them to the programs.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "xt/geometry.h"

namespace xt::detail {

class FakeInput
{
public:
    // Throws Error if the compositor at `socket` offers no fake input.
    explicit FakeInput(const std::filesystem::path& socket);
    ~FakeInput();
    FakeInput(const FakeInput&) = delete;
    FakeInput& operator=(const FakeInput&) = delete;

    // Each returns once the compositor has handled the event. Points are in its global
    // coordinates.
    void moveMouse(Point p) const;
    void button(int button, bool down) const;  // 1 left, 2 middle, 3 right, as in X
    // A keysym name as xkbcommon knows it, on the US layout the compositor starts with; false if
    // that layout lacks it.
    [[nodiscard]] bool key(std::string_view keysym, bool down) const;
    [[nodiscard]] bool character(char32_t c) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace xt::detail
