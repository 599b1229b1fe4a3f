#include "dialog/colour_preview.h"

#include <QCoreApplication>
#include <QPainter>

#include "accessibility/spoken_colour.h"
#include "translations/dialog_text.h"
#include "window/to_qcolor.h"

namespace fw {

ColourPreview::ColourPreview(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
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
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    const int half = inner.width() / 2;
    // The labels below follow the layout's direction, so the halves do too.
    const bool mirrored = isRightToLeft();
    painter.fillRect(QRect(inner.left(), inner.top(), half, inner.height()),
                     toQColor(mirrored ? m_current : m_original));
    painter.fillRect(QRect(inner.left() + half, inner.top(), inner.width() - half, inner.height()),
                     toQColor(mirrored ? m_original : m_current));
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace fw
