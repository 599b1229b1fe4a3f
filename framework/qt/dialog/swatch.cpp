#include "dialog/swatch.h"

#include <QKeyEvent>
#include <QPainter>

#include "dialog/contrast.h"
#include "dialog/device_pixels.h"
#include "dialog/focus_frame.h"
#include "dialog/swatch_grid.h"
#include "window/to_qcolor.h"

namespace fw {

Swatch::Swatch(SwatchGrid& grid, int index) : QAbstractButton(&grid), m_grid(grid), m_index(index)
{
    // All of one size, however wide a language makes the column the grid stands in.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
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
    // Each name written is announced to a screen reader, changed or not.
    if (name != accessibleName()) {
        setAccessibleName(name);
        setToolTip(name);
    }
    if (colour != m_colour) {
        m_colour = colour;
        update();
    }
}

void Swatch::choose()
{
    setFocus(Qt::OtherFocusReason);
    click();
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
        painter.fillRect(outer, selectionMarkColour(palette()));
    }
    if (hasFocus()) {
        drawFocusFrame(*this, painter, outer.adjusted(1, 1, -1, -1), isChecked());
    }
    // An edge keeps the swatch apart from the dialog's background, whatever its colour; drawn
    // in whole device pixels so that it stays sharp at any scale.
    const DevicePixels device(painter);
    const QRect inner = device.map(outer.adjusted(4, 4, -4, -4));
    const int w = device.pixels(1);
    painter.fillRect(inner, edgeColour(palette()));
    painter.fillRect(inner.adjusted(w, w, -w, -w), toQColor(m_colour));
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
        case Qt::Key_Space:
            // Picks at once: the button's press and release would each be spoken as a change.
            if (event->modifiers() == Qt::NoModifier) {
                if (!event->isAutoRepeat() && m_grid.picked) {
                    m_grid.picked(m_index);
                }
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
