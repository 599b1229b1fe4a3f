#include "dialog/device_pixels.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

namespace fw {

DevicePixels::DevicePixels(QPainter& painter)
    : m_painter(painter), m_toDevice(painter.deviceTransform())
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setWorldTransform(m_toDevice.inverted());
}

DevicePixels::~DevicePixels()
{
    m_painter.restore();
}

QRect DevicePixels::map(const QRect& logical) const
{
    const QPointF topLeft = m_toDevice.map(QPointF(logical.topLeft()));
    const QPointF end = m_toDevice.map(
        QPointF(logical.topLeft() + QPoint(logical.width(), 0) + QPoint(0, logical.height())));
    return {QPoint(static_cast<int>(std::lround(topLeft.x())),
                   static_cast<int>(std::lround(topLeft.y()))),
            QPoint(static_cast<int>(std::lround(end.x())) - 1,
                   static_cast<int>(std::lround(end.y())) - 1)};
}

int DevicePixels::pixels(int logical) const
{
    return std::max(1, static_cast<int>(std::lround(logical * m_toDevice.m11())));
}

QPoint DevicePixels::pixelAt(const QTransform& toDevice, QPointF position)
{
    // A pointer on a device pixel reports that pixel's corner, which may come back a hair
    // short of it once scaled; the pixel is the one the corner belongs to.
    constexpr double slack = 1e-6;
    const QPointF p = toDevice.map(position);
    return {static_cast<int>(std::floor(p.x() + slack)),
            static_cast<int>(std::floor(p.y() + slack))};
}

}  // namespace fw
