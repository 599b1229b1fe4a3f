#pragma once

#include <optional>

#include <QPoint>

class QWidget;

namespace fw {

// Where the pointer is now, in device pixels of the top-level window that holds `widget`.
// The toolkit hands X11 mouse events over in whole logical units, which at a fractional or
// doubled scale lose which device pixel the pointer is on; this asks the X server. Empty on
// other platforms, which keep the fraction themselves.
[[nodiscard]] std::optional<QPoint> pointerInWindow(const QWidget& widget);

}  // namespace fw
