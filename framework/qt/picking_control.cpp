/*
 * Turns mouse and key events into calls of pickAt() and stepKey(), which the derived controls
 * supply, and draws their shared frame. Events not taken go on to QWidget.
 */
#include "picking_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "focus_frame.h"
#include "key_steps.h"

namespace fw {

PickingControl::PickingControl(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The toolkit clears nothing beforehand, so a derived paintEvent must cover every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PickingControl::drawFrame(QPainter& painter, const QRect& colours) const
{
    painter.setPen(palette().color(QPalette::Shadow));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one past the rectangle's size: colours on pixels 4 to 13 get
    // their edge at 3 and 14, just outside.
    painter.drawRect(colours.adjusted(-1, -1, 0, 0));
    if (hasFocus()) {
        drawFocusFrame(*this, painter, rect().adjusted(1, 1, -1, -1), false);
    }
}

void PickingControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pickAt(event->position().toPoint());
        return;
    }
    QWidget::mousePressEvent(event);
}

void PickingControl::mouseMoveEvent(QMouseEvent* event)
{
    // A move event names no single button, so the held ones are tested.
    if ((event->buttons() & Qt::LeftButton) != 0) {
        pickAt(event->position().toPoint());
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
