#include "dialog/colour_preview.h"

#include <QCoreApplication>
#include <QPainter>

#include "accessibility/spoken_colour.h"
#include "dialog/contrast.h"
#include "dialog/device_pixels.h"
#include "translations/dialog_text.h"
#include "window/to_qcolor.h"

namespace fw {

ColourPreview::ColourPreview(QWidget* parent) : QWidget(parent)
{
    // Wider where the labels under its halves need it.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

QSize ColourPreview::sizeHint() const
{
    return {96, 44};
}

void ColourPreview::setColours(COLORREF original, COLORREF current)
{
    m_original = original;
    m_current = current;
    setAccessibleDescription(
        DialogText::tr("original %1; new %2").arg(spokenColour(original), spokenColour(current)));
    update();
}

void ColourPreview::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // In whole device pixels, as the swatches' edges: a frame of one scaled pixel on each side.
    const DevicePixels device(painter);
    const QRect outer = device.map(rect());
    const int w = device.pixels(1);
    painter.fillRect(outer, edgeColour(palette()));
    const QRect inner = outer.adjusted(w, w, -w, -w);
    const int half = inner.width() / 2;
    // The labels below follow the layout's direction, so the halves do too.
    const bool mirrored = isRightToLeft();
    painter.fillRect(QRect(inner.left(), inner.top(), half, inner.height()),
                     toQColor(mirrored ? m_current : m_original));
    painter.fillRect(QRect(inner.left() + half, inner.top(), inner.width() - half, inner.height()),
                     toQColor(mirrored ? m_original : m_current));
}

}  // namespace fw
