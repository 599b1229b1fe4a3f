#include "swatch.h"

#include <QKeyEvent>
#include <QPainter>

#include "focus_frame.h"
#include "swatch_grid.h"
#include "to_qcolor.h"

namespace fw {

Swatch::Swatch(SwatchGrid& grid, int index) : QAbstractButton(&grid), m_grid(grid), m_index(index)
{
    setCheckable(true);
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_grid.picked) {
            m_grid.picked(m_index);
        }
    });
}

void Swatch::setColour(COLORREF colour, const QString& name)
{
    m_colour = colour;
    setAccessibleName(name);
    setToolTip(name);
    update();
}

QSize Swatch::sizeHint() const
{
    return {26, 22};
}

void Swatch::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRect outer = rect();
    if (isChecked()) {
        painter.fillRect(outer, palette().color(QPalette::Highlight));
    }
    if (hasFocus()) {
        drawFocusFrame(*this, painter, outer.adjusted(1, 1, -1, -1), isChecked());
    }
    // A dark edge keeps white and pale swatches apart from the dialog's background.
    const QRect inner = outer.adjusted(4, 4, -4, -4);
    painter.setPen(palette().color(QPalette::Shadow));
    painter.setBrush(toQColor(m_colour));
    painter.drawRect(inner.adjusted(0, 0, -1, -1));
}

void Swatch::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
            if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
                m_grid.navigate(*this, event->key());
                return;
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Picks this swatch, and the dialog's default button takes the key after that.
            if (m_grid.picked) {
                m_grid.picked(m_index);
            }
            event->ignore();
            return;
        default:
            break;
    }
    QAbstractButton::keyPressEvent(event);
}

}  // namespace fw
