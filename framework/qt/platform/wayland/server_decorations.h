// Where the compositor draws the windows' decorations, the toolkit need not ready itself to draw
// them.
#pragma once

namespace fw {

class WaylandClient;

// Before the toolkit starts: asks the compositor of the environment whether it decorates windows
// itself, and if it does, tells the toolkit to leave that to it. Silences the library's log.
void leaveDecorationsToCompositor(const WaylandClient& client);

}  // namespace fw
