// Hiding or destroying a window on Wayland while the compositor is answering for its last frame
// can crash the toolkit (Qt 6.4): its frame thread handles the frame callback with no lock
// against the hide, which destroys the callback too, or the window's deletion.
#pragma once

class QWidget;

namespace fw {

// Returns once the compositor has taken the window's last frame and the toolkit is done with it,
// or after the toolkit's own wait for a frame has passed. The window draws nothing more and no
// input is handled meanwhile: it is about to go.
void awaitFrameThread(QWidget& window);

}  // namespace fw
