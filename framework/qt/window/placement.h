// Where a top-level window opens. The toolkit centres a dialog on a guess of its frame, which
// under some window managers is the title bar's height off; the real frame is asked for instead.
#pragma once

class QWidget;

namespace fw {

// Places a top-level window that is not shown yet so that its frame is centred over its owner's
// frame (or its own screen), kept on that screen.
void placeCentredOver(QWidget& window, const QWidget* owner);

}  // namespace fw
