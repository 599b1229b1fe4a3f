#include "dialog/colour_edit.h"

#include <algorithm>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

#include "dialog/key_steps.h"

namespace fw {

ColourEdit::ColourEdit(QWidget* parent) : QLineEdit(parent)
{}

void ColourEdit::setWidthInDigits(int digits)
{
    // The style's frame and the line edit's own text margins come on top of the digits.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int text = fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0')));
    setFixedWidth(text + 2 * frame + 2 * 2 + 8);
}

void ColourEdit::enter(const QString& text)
{
    setText(text);
    if (finished) {
        finished();
    }
}

QRect ColourEdit::characterRect(int offset) const
{
    // The fields' texts always fit, so the text starts where the cursor's offset says.
    const QString all = text();
    const QFontMetrics metrics = fontMetrics();
    const QRect cursor = cursorRect();
    const int left = cursor.left() - metrics.horizontalAdvance(all.left(cursorPosition())) +
                     metrics.horizontalAdvance(all.left(offset));
    return {left, cursor.top(), std::max(1, metrics.horizontalAdvance(all.mid(offset, 1))),
            cursor.height()};
}

void ColourEdit::setRefused(const QString& why)
{
    const bool refused = !why.isEmpty();
    if (refused == m_refused && why == accessibleDescription()) {
        return;
    }
    m_refused = refused;
    setAccessibleDescription(why);
    update();
}

void ColourEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (m_refused) {
        QPainter painter(this);
        painter.setPen(QPen(QColor(0xC0, 0x00, 0x00), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void ColourEdit::focusInEvent(QFocusEvent* event)
{
    m_changingFocus = true;
    QLineEdit::focusInEvent(event);
    m_changingFocus = false;
}

void ColourEdit::focusOutEvent(QFocusEvent* event)
{
    m_changingFocus = true;
    QLineEdit::focusOutEvent(event);
    m_changingFocus = false;
    // A context menu of the field takes the focus for a moment; editing goes on after it.
    if (event->reason() != Qt::PopupFocusReason && finished) {
        finished();
    }
}

void ColourEdit::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && finished) {
        finished();
    }
    const bool up = event->key() == Qt::Key_Up;
    if ((up || event->key() == Qt::Key_Down) && stepped && plainOrShifted(*event)) {
        stepped(up ? keyStep(*event) : -keyStep(*event));
        return;
    }
    // Enter goes on to the dialog's default button; the line edit ignores it.
    QLineEdit::keyPressEvent(event);
}

}  // namespace fw
