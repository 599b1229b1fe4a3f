// What start-up and the end of a run need to know about the Wayland side of the toolkit: its
// client library writes to stderr on its own, its failure to connect must be told apart from
// the X server's, and its connection is not taken down at the end.
#pragma once

#include <string>

class QString;

namespace fw {

// From here on the Wayland client library's lines go through the toolkit's message handler, so
// that start-up can hold them back like the toolkit's own.
void routeWaylandLogThroughToolkit();

// Whether a message of the toolkit's says that it could not reach a Wayland compositor.
[[nodiscard]] bool saysNoWaylandCompositor(const QString& text);

// Whether the toolkit runs on its Wayland platform.
[[nodiscard]] bool toolkitOnWayland();

// The compositor's socket as the client library looks for it: WAYLAND_DISPLAY, else its default.
[[nodiscard]] std::string waylandDisplayName();

}  // namespace fw
