#include "dialog/lum_bar.h"

#include <algorithm>

#include <QAccessible>
#include <QPainter>
#include <QPolygonF>

#include "dialog/device_pixels.h"
#include "fw/hsl.h"
#include "fw/picking_geometry.h"
#include "window/to_qcolor.h"

namespace fw {

namespace {

constexpr int BarWidth = 20;
constexpr int PointerGap = 2;
constexpr int PointerSize = 4;
// Room beside the bar and the pointer for the focus frame, which stands FocusGap off them.
constexpr int Side = 4;

}  // namespace

LumBar::LumBar(QWidget* parent) : PickingControl(parent)
{}

QSize LumBar::sizeHint() const
{
    return {Side + BarWidth + PointerGap + 2 * PointerSize + Side, ColoursHeight + 2 * Inset};
}

QRect LumBar::bar() const
{
    // Mirrored, the pointer stands on the bar's left, away from the field as it is left to right.
    const int left = isRightToLeft() ? width() - Side - BarWidth : Side;
    return {left, Inset, BarWidth, height() - 2 * Inset};
}

void LumBar::setHsl(int hue, int sat, int lum)
{
    if (hue == m_hue && sat == m_sat && lum == m_lum) {
        return;
    }
    const bool moved = lum != m_lum;
    m_hue = hue;
    m_sat = sat;
    m_lum = lum;
    update();
    if (moved) {
        // The bar's value is what a screen reader speaks of it.
        QAccessibleValueChangeEvent event(this, lum);
        QAccessible::updateAccessibility(&event);
    }
}

void LumBar::choose(int lum)
{
    if (picked) {
        picked(lum);
    }
}

void LumBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // Round the bar and its pointer.
    drawFocus(painter, rect().adjusted(Side, Inset, -Side, -Inset));

    const DevicePixels device(painter);
    const QRect b = device.map(bar());
    for (int y = 0; y < b.height(); ++y) {
        const COLORREF c = colour::fromHsl({m_hue, m_sat, colour::lumAt(y, b.height())});
        painter.fillRect(b.left(), b.top() + y, b.width(), 1, toQColor(c));
    }
    drawFrame(painter, device, b);

    const qreal scale = device.toDevice().m11();
    const double y = b.top() + colour::yForLum(m_lum, b.height()) + 0.5;
    const double size = PointerSize * scale;
    const bool mirrored = isRightToLeft();
    const double tip =
        mirrored ? b.left() - PointerGap * scale : b.right() + 1 + PointerGap * scale;
    const double back = mirrored ? tip - 2 * size : tip + 2 * size;
    const QPolygonF pointer({QPointF(tip, y), QPointF(back, y - size), QPointF(back, y + size)});
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::WindowText));
    painter.drawPolygon(pointer);
}

void LumBar::pickAt(const Pixel& pixel)
{
    if (picked) {
        picked(colour::lumAt(pixel.at.y(), pixel.extent.height()));
    }
}

bool LumBar::stepKey(int key, int step)
{
    int lum = m_lum;
    switch (key) {
        case Qt::Key_Up:
            lum += step;
            break;
        case Qt::Key_Down:
            lum -= step;
            break;
        case Qt::Key_PageUp:
            lum += 10;
            break;
        case Qt::Key_PageDown:
            lum -= 10;
            break;
        case Qt::Key_Home:
            lum = colour::LumMax;
            break;
        case Qt::Key_End:
            lum = 0;
            break;
        default:
            return false;
    }
    if (picked) {
        picked(std::clamp(lum, 0, colour::LumMax));
    }
    return true;
}

}  // namespace fw
