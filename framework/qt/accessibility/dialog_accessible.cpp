#include "accessibility/dialog_accessible.h"

#include <QDialog>

namespace fw {

DialogAccessible::DialogAccessible(QDialog* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog)
{}

QAccessible::State DialogAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.modal = widget()->isModal();
    return s;
}

}  // namespace fw
