// The frame an X window manager puts around a window, asked for before the window is mapped. The
// toolkit offers no way to ask, so it is done here with the extended window manager hints'
// request. The answer is a property change; it is awaited on a connection of its own, because
// events read from the toolkit's connection would be taken from the toolkit.
#pragma once

#include <optional>
#include <string>

#include <xcb/xproto.h>
#include <QMargins>

struct xcb_connection_t;

namespace fw {

// The frame of `window`, created on `c` and not mapped yet, from the window manager of the display
// named `displayName`; device pixels, and empty when no window manager answers in time.
[[nodiscard]] QMargins askWindowManager(xcb_connection_t* c, const std::string& displayName,
                                        xcb_window_t window);

// The frame of a plain top-level window, asked on a connection of its own to the display of the
// environment. Empty when no window manager takes the request.
[[nodiscard]] std::optional<QMargins> askNormalFrame();

}  // namespace fw
