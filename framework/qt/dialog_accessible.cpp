#include "dialog_accessible.h"

#include <QDialog>
#include <QKeySequence>

#include "expand_button.h"

namespace fw {

DialogAccessible::DialogAccessible(QDialog* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog)
{}

QAccessible::State DialogAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.modal = widget()->isModal();
    return s;
}

ExpandButtonAccessible::ExpandButtonAccessible(ExpandButton* button)
    : QAccessibleWidget(button, QAccessible::Button), m_button(button)
{}

QAccessible::State ExpandButtonAccessible::state() const
{
    const ExpandButton& button = *m_button;
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = button.expanded();
    s.collapsed = !button.expanded();
    s.defaultButton = button.isDefault();
    return s;
}

QString ExpandButtonAccessible::text(QAccessible::Text t) const
{
    // The arrows say "opens more" to the eye; the expandable state says it to the ear.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        QString name = m_button->text();
        name.remove(QLatin1Char('&'));
        if (name.endsWith(QLatin1String(">>"))) {
            name.chop(2);
        }
        return name.trimmed();
    }
    return QAccessibleWidget::text(t);
}

QStringList ExpandButtonAccessible::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled()) {
        names << pressAction();
    }
    return names << QAccessibleWidget::actionNames();
}

void ExpandButtonAccessible::doAction(const QString& action)
{
    if (action == pressAction() && widget()->isEnabled()) {
        m_button->click();
        return;
    }
    QAccessibleWidget::doAction(action);
}

QStringList ExpandButtonAccessible::keyBindingsForAction(const QString& action) const
{
    if (action == pressAction()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(m_button->text());
        return mnemonic.isEmpty() ? QStringList() : QStringList{mnemonic.toString()};
    }
    return QAccessibleWidget::keyBindingsForAction(action);
}

}  // namespace fw
