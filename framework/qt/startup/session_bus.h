// The session bus, as the program decides once whether there is one. Without one, libdbus would
// run dbus-launch, which starts a bus daemon and writes under the home directory.
#pragma once

namespace fw {

// Whether there is a session bus to connect to: the environment names one, or the one libdbus
// finds on its own, $XDG_RUNTIME_DIR/bus, is a socket of this user's.
[[nodiscard]] bool sessionBusAdvertised();

// Where there is none, has libdbus fail at once instead of starting a bus; the accessibility
// bridge and the portal picker then do without.
void refuseBusAutolaunch();

}  // namespace fw
