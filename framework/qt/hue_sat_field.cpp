#include "hue_sat_field.h"

#include <algorithm>

#include <QCoreApplication>
#include <QPainter>

#include "fw/hsl.h"
#include "fw/picking_geometry.h"

namespace fw {

namespace {

constexpr int ColoursWidth = 240;

}  // namespace

HueSatField::HueSatField(QWidget* parent) : PickingControl(parent)
{
    setCursor(Qt::CrossCursor);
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
    // The empty description lets a first call with 0, 0 through: it equals the initial values, and
    // would otherwise leave the field undescribed.
    if (hue != m_hue || sat != m_sat || accessibleDescription().isEmpty()) {
        m_hue = hue;
        m_sat = sat;
        setAccessibleDescription(
            QCoreApplication::translate("ColourDialog", "hue %1, saturation %2").arg(hue).arg(sat));
        update();
    }
}

void HueSatField::resizeEvent(QResizeEvent* /*event*/)
{
    m_image = QImage();
}

void HueSatField::paintEvent(QPaintEvent* /*event*/)
{
    const QRect a = area();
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
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawImage(a.topLeft(), m_image);
    drawFrame(painter, a);

    // A ring in black and white shows up on every colour of the field.
    const QPoint at =
        a.topLeft() + QPoint(colour::xForHue(m_hue, a.width()), colour::yForSat(m_sat, a.height()));
    painter.setClipRect(a);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawEllipse(at, 6, 6);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.drawEllipse(at, 6, 6);
}

void HueSatField::pickAt(QPoint position)
{
    const QRect a = area();
    const QPoint p = position - a.topLeft();
    if (picked) {
        picked(colour::hueAt(p.x(), a.width()), colour::satAt(p.y(), a.height()));
    }
}

// Returns true for an arrow key even at a limit or with no `picked` set; other keys are left
// unhandled.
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
        // Hue stops at its ends and does not wrap: a step of 10 left from 3 gives -7, then 0.
        picked(std::clamp(hue, 0, colour::HueMax), std::clamp(sat, 0, colour::SatMax));
    }
    return true;
}

}  // namespace fw
