// Hiding a window on Wayland while the compositor is answering for its last frame can crash the
// toolkit (Qt 6.4): its frame thread and the hide both destroy the same frame callback.
#pragma once

class QWidget;

namespace fw {

// On Wayland, returns once the compositor has taken the window's last frame, or after the
// toolkit's own wait for a frame has passed; at once elsewhere. Nothing is drawn meanwhile,
// and no input is handled: the window is about to go.
void awaitLastFrame(QWidget& window);

}  // namespace fw
