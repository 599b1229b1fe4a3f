#pragma once

class QPainter;
class QRect;
class QWidget;

namespace fw {

// A dotted frame, as the classic controls draw focus: the style's own focus frame is a faint
// line in the selection's colour, and a swatch must show focus and selection apart. Over the
// selection's mark, it stands out from the mark.
void drawFocusFrame(const QWidget& widget, QPainter& painter, const QRect& rect,
                    bool onSelectionMark);

}  // namespace fw
