#include "dialog/focus_frame.h"

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include "dialog/contrast.h"
#include "dialog/device_pixels.h"

namespace fw {

void drawFocusFrame(const QWidget& widget, QPainter& painter, const QRect& rect,
                    bool onSelectionMark)
{
    const QPalette& palette = widget.palette();
    const QColor colour =
        onSelectionMark ? onSelectionMarkColour(palette) : palette.color(QPalette::WindowText);
    // Dots of one scaled pixel with two between them, as the toolkit's dotted line has, but in
    // whole device pixels and counted from each corner: every corner is a dot at any scale.
    const DevicePixels device(painter);
    const QRect r = device.map(rect);
    const int w = device.pixels(1);
    const int step = 3 * w;
    const int right = r.right() + 1 - w;
    const int bottom = r.bottom() + 1 - w;
    const auto dot = [&](int x, int y) { painter.fillRect(x, y, w, w, colour); };
    for (int x = r.left(); x <= right; x += step) {
        dot(x, r.top());
        dot(right - (x - r.left()), bottom);
    }
    for (int y = r.top(); y <= bottom; y += step) {
        dot(right, y);
        dot(r.left(), bottom - (y - r.top()));
    }
}

}  // namespace fw
