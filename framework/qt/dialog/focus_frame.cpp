#include "dialog/focus_frame.h"

#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QWidget>

#include "dialog/contrast.h"

namespace fw {

void drawFocusFrame(const QWidget& widget, QPainter& painter, const QRect& rect,
                    bool onSelectionMark)
{
    const QPalette& palette = widget.palette();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(onSelectionMark ? onSelectionMarkColour(palette) : palette.color(QPalette::WindowText),
             1, Qt::DotLine));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

}  // namespace fw
