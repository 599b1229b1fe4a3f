#include "dialog/picking_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "dialog/contrast.h"
#include "dialog/device_pixels.h"
#include "dialog/focus_frame.h"
#include "dialog/key_steps.h"
#include "platform/platform.h"

namespace fw {

PickingControl::PickingControl(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

PickingControl::Pixel PickingControl::pixelAt(QPointF position, const QRect& colours) const
{
    if (m_deviceColours.isEmpty()) {
        const QPoint p = DevicePixels::pixelAt(QTransform(), position);
        return {p - colours.topLeft(), colours.size()};
    }
    const QPoint p = DevicePixels::pixelAt(m_toDevice, position);
    return {p - m_deviceColours.topLeft(), m_deviceColours.size()};
}

PickingControl::Pixel PickingControl::pixelAt(const QMouseEvent& event) const
{
    // The window system's own events may have lost the device pixel on the way; it is asked for
    // again. What is painted is in the window's device pixels, and so is the pointer.
    if (event.spontaneous() && !m_deviceColours.isEmpty()) {
        if (const auto device = Platform::current().pointerInWindow(*this)) {
            return {*device - m_deviceColours.topLeft(), m_deviceColours.size()};
        }
    }
    return pixelAt(event.position(), colours());
}

void PickingControl::drawFocus(QPainter& painter, const QRect& around) const
{
    if (hasFocus()) {
        drawFocusFrame(*this, painter, around.adjusted(-FocusGap, -FocusGap, FocusGap, FocusGap),
                       false);
    }
}

void PickingControl::drawFrame(QPainter& painter, const DevicePixels& device, const QRect& colours)
{
    m_toDevice = device.toDevice();
    m_deviceColours = colours;
    const int w = device.pixels(1);
    const QColor edge = edgeColour(palette());
    const QRect outer = colours.adjusted(-w, -w, w, w);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), w), edge);
    painter.fillRect(QRect(outer.left(), colours.bottom() + 1, outer.width(), w), edge);
    painter.fillRect(QRect(outer.left(), colours.top(), w, colours.height()), edge);
    painter.fillRect(QRect(colours.right() + 1, colours.top(), w, colours.height()), edge);
}

void PickingControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pickAt(pixelAt(*event));
        return;
    }
    QWidget::mousePressEvent(event);
}

void PickingControl::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) != 0) {
        pickAt(pixelAt(*event));
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void PickingControl::keyPressEvent(QKeyEvent* event)
{
    if (!plainOrShifted(*event) || !stepKey(event->key(), keyStep(*event))) {
        QWidget::keyPressEvent(event);
    }
}

}  // namespace fw
