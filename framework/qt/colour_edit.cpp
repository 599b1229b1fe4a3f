#include "colour_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>

#include "key_steps.h"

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

void ColourEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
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
