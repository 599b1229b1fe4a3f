#include "dialog/expand_button.h"

#include <QAccessible>
#include <QEvent>
#include <QShortcutEvent>

namespace fw {

void ExpandButton::setExpanded(bool expanded)
{
    if (expanded == m_expanded) {
        return;
    }
    m_expanded = expanded;
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

bool ExpandButton::event(QEvent* event)
{
    // Qt (6.4) answers a mnemonic by showing the button down for 100 ms before it clicks; the
    // editor opens at once instead, as it does for a click of the mouse.
    if (event->type() == QEvent::Shortcut) {
        if (const auto* shortcut = dynamic_cast<const QShortcutEvent*>(event);
            shortcut != nullptr && !shortcut->isAmbiguous()) {
            click();
            return true;
        }
    }
    return SpokenButton::event(event);
}

}  // namespace fw
