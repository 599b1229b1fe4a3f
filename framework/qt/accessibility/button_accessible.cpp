#include "accessibility/button_accessible.h"

#include <QKeySequence>

#include "dialog/expand_button.h"
#include "dialog/spoken_button.h"

namespace fw {

SpokenButtonAccessible::SpokenButtonAccessible(SpokenButton* button)
    : QAccessibleWidget(button, QAccessible::Button), m_button(button)
{}

QAccessible::State SpokenButtonAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.pressed = m_button->isDown();
    s.defaultButton = m_button->isDefault();
    if (const auto* expanding = dynamic_cast<const ExpandButton*>(m_button)) {
        s.expandable = true;
        s.expanded = expanding->expanded();
        s.collapsed = !expanding->expanded();
    }
    return s;
}

QString SpokenButtonAccessible::text(QAccessible::Text t) const
{
    // Given here rather than set as the widget's name, which would be announced as a change.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return m_button->spokenName();
    }
    return QAccessibleWidget::text(t);
}

QStringList SpokenButtonAccessible::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled()) {
        names << pressAction();
    }
    return names << QAccessibleWidget::actionNames();
}

void SpokenButtonAccessible::doAction(const QString& action)
{
    if (action == pressAction() && widget()->isEnabled()) {
        m_button->click();
        return;
    }
    QAccessibleWidget::doAction(action);
}

QStringList SpokenButtonAccessible::keyBindingsForAction(const QString& action) const
{
    if (action == pressAction()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(m_button->text());
        return mnemonic.isEmpty() ? QStringList() : QStringList{mnemonic.toString()};
    }
    return QAccessibleWidget::keyBindingsForAction(action);
}

}  // namespace fw
