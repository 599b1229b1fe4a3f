// What start-up and the end of a run need to know about the Wayland side of the toolkit: its
// client library writes to stderr on its own, and its connection is not taken down at the end.
#pragma once

namespace fw {

// From here on the Wayland client library's lines go through the toolkit's message handler, so
// that start-up can hold them back like the toolkit's own.
void routeWaylandLogThroughToolkit();

// Whether the toolkit runs on its Wayland platform.
[[nodiscard]] bool toolkitOnWayland();

}  // namespace fw
