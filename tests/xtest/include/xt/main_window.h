// The program's main window as every test and benchmark that drives it expects to find it.
#pragma once

#include <optional>
#include <string>

#include "xt/geometry.h"
#include "xt/image.h"

namespace xt::main_window {

inline constexpr const char* caption = "MFC Colour dialog";
// The caption of the dialog the button opens.
inline constexpr const char* dialogCaption = "Colour";
// The frame's outer rectangle as the window is created, in root coordinates.
inline constexpr Rect createdFrame = Rect::fromEdges(25, 25, 410, 200);
// The button, in client coordinates.
inline constexpr Rect button = Rect::fromEdges(12, 12, 150, 62);
// The client area's colour at start.
inline constexpr Rgb white = 0xFFFFFF;

// What is wrong with a grab of the client area as the window paints it in `fill`, or nullopt:
// every pixel outside the button is `fill`, and the button's pixels fill exactly its rectangle
// as far as it lies inside the image. The button matters: a window manager's frame shows white
// behind a client that has not painted yet, but never a button.
[[nodiscard]] std::optional<std::string> paintedAroundButton(const Image& client, Rgb fill);

}  // namespace xt::main_window
