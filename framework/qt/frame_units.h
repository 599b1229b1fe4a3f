// A window manager frames windows in device pixels; the toolkit places them in its own units,
// device pixels divided by the screen's scale. These meet here.
#pragma once

#include <QMargins>
#include <QRect>

class QScreen;
class QWidget;

namespace fw {

// The client rectangle, in the toolkit's units, that puts a frame of `frame` (device pixels)
// at `outer` (the toolkit's units): each edge lands as near its place as whole units allow.
[[nodiscard]] QRect clientInFrame(const QRect& outer, const QMargins& frame, double scale);

// A frame of `frame` device pixels in the toolkit's units, rounded up, so that a frame placed
// by it stays inside whatever it was fitted into.
[[nodiscard]] QMargins frameInUnits(const QMargins& frame, double scale);

// The scale of the screen that holds `point`, or of the primary screen; 1 without any.
[[nodiscard]] double scaleAt(QPoint point);

// Moves a shown top-level window, frame and all, back into the work area of its screen where it
// sticks out, as far as it fits.
void keepInWorkArea(QWidget& window);

}  // namespace fw
