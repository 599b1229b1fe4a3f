// A window manager frames windows in device pixels; the toolkit places them in its own units,
// device pixels divided by the screen's scale. These meet here.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace fw {

// The client rectangle, in the toolkit's units, that puts a frame of `frame` (device pixels)
// at `outer` (the toolkit's units): each edge lands as near its place as whole units allow.
[[nodiscard]] QRect clientInFrame(const QRect& outer, const QMargins& frame, double scale);

// A frame of `frame` device pixels in the toolkit's units, rounded up, so that a frame placed
// by it stays inside whatever it was fitted into.
[[nodiscard]] QMargins frameInUnits(const QMargins& frame, double scale);

// `frame` moved as little as it takes to lie within `area`, its top left first.
[[nodiscard]] QRect fitted(QRect frame, const QRect& area);

// The scale of the screen that holds `point`, or of the primary screen; 1 without any.
[[nodiscard]] double scaleAt(QPoint point);

// Holds a top-level window at `size`. The toolkit has an X window manager size windows in steps
// of one of its units, rounded to device pixels (2 at 1.5), counted from a base of nothing, so an
// odd number of pixels comes back a step, and a unit, short; counted from the size itself, the
// size stays whole.
void holdWindowSize(QWidget& window, QSize size);

// Moves a shown top-level window, frame and all, back into the work area of its screen where it
// sticks out, as far as it fits.
void keepInWorkArea(QWidget& window);

}  // namespace fw
