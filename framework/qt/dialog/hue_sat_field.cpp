#include "dialog/hue_sat_field.h"

#include <algorithm>

#include <QCoreApplication>
#include <QPainter>

#include "dialog/device_pixels.h"
#include "fw/hsl.h"
#include "fw/picking_geometry.h"
#include "translations/dialog_text.h"

namespace fw {

namespace {

constexpr int ColoursWidth = 240;

}  // namespace

HueSatField::HueSatField(QWidget* parent) : PickingControl(parent)
{
    setCursor(Qt::CrossCursor);
    // As wide as the fields below it need, in languages whose labels are long: no empty band
    // beside the bar. The hues spread over whatever width it has.
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

QSize HueSatField::sizeHint() const
{
    return {ColoursWidth + 2 * Inset, ColoursHeight + 2 * Inset};
}

QRect HueSatField::area() const
{
    return rect().adjusted(Inset, Inset, -Inset, -Inset);
}

void HueSatField::setHueSat(int hue, int sat)
{
    if (hue != m_hue || sat != m_sat || accessibleDescription().isEmpty()) {
        m_hue = hue;
        m_sat = sat;
        setAccessibleDescription(DialogText::tr("hue %1, saturation %2").arg(hue).arg(sat));
        update();
    }
}

void HueSatField::choose(int hue, int sat)
{
    if (picked) {
        picked(hue, sat);
    }
}

void HueSatField::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    drawFocus(painter, area());

    const DevicePixels device(painter);
    const QRect a = device.map(area());
    if (m_image.size() != a.size() && !a.isEmpty()) {
        m_image = QImage(a.size(), QImage::Format_RGB32);
        for (int y = 0; y < a.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
            const int sat = colour::satAt(y, a.height());
            for (int x = 0; x < a.width(); ++x) {
                const COLORREF c = colour::fromHsl({colour::hueAt(x, a.width()), sat, 120});
                line[x] = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
            }
        }
    }
    painter.drawImage(a.topLeft(), m_image);
    drawFrame(painter, device, a);

    // A ring in black and white shows up on every colour of the field, and whole at its edges
    // and corners too, where the dialog opens on black: the margin round the field holds it.
    const QPointF at = QPointF(a.topLeft()) + QPointF(colour::xForHue(m_hue, a.width()) + 0.5,
                                                      colour::yForSat(m_sat, a.height()) + 0.5);
    const qreal scale = device.toDevice().m11();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 3 * scale));
    painter.drawEllipse(at, 6 * scale, 6 * scale);
    painter.setPen(QPen(Qt::white, 1.5 * scale));
    painter.drawEllipse(at, 6 * scale, 6 * scale);
}

void HueSatField::pickAt(const Pixel& pixel)
{
    if (picked) {
        picked(colour::hueAt(pixel.at.x(), pixel.extent.width()),
               colour::satAt(pixel.at.y(), pixel.extent.height()));
    }
}

bool HueSatField::stepKey(int key, int step)
{
    int hue = m_hue;
    int sat = m_sat;
    switch (key) {
        case Qt::Key_Left:
            hue -= step;
            break;
        case Qt::Key_Right:
            hue += step;
            break;
        case Qt::Key_Up:
            sat += step;
            break;
        case Qt::Key_Down:
            sat -= step;
            break;
        default:
            return false;
    }
    if (picked) {
        picked(std::clamp(hue, 0, colour::HueMax), std::clamp(sat, 0, colour::SatMax));
    }
    return true;
}

}  // namespace fw
