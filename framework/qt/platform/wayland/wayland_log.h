// The Wayland client library writes to stderr on its own, past the toolkit's message handler.
#pragma once

namespace fw {

// From here on the Wayland client library's lines go through the toolkit's message handler, so
// that start-up can hold them back like the toolkit's own.
void routeWaylandLogThroughToolkit();

}  // namespace fw
