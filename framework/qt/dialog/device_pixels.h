#pragma once

#include <QRect>
#include <QTransform>

class QPainter;

namespace fw {

// Paints in the device's own pixels while it lives, so that colours and edges land on whole
// pixels at any scale and a control can tell which of its pixels is under the mouse.
class DevicePixels
{
public:
    // The painter must be in the widget's coordinates, with no transform of its own.
    explicit DevicePixels(QPainter& painter);
    ~DevicePixels();
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;
    DevicePixels(DevicePixels&&) = delete;
    DevicePixels& operator=(DevicePixels&&) = delete;

    // The widget's coordinates to the device's.
    [[nodiscard]] const QTransform& toDevice() const noexcept { return m_toDevice; }
    // The device pixels a rectangle of the widget covers, its edges rounded to whole pixels.
    [[nodiscard]] QRect map(const QRect& logical) const;
    // A logical length in whole device pixels, at least one.
    [[nodiscard]] int pixels(int logical) const;

    // The device pixel under a point of the widget, for a transform toDevice() gave.
    [[nodiscard]] static QPoint pixelAt(const QTransform& toDevice, QPointF position);

private:
    QPainter& m_painter;
    QTransform m_toDevice;
};

}  // namespace fw
