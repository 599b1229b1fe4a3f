#include "expand_button.h"

#include <QAccessible>

namespace fw {

ExpandButton::ExpandButton(const QString& text, QWidget* parent) : QPushButton(parent)
{
    // Set here, not in the base: the text's change event makes the toolkit ask for the button's
    // accessible interface, which must see an ExpandButton already.
    setText(text);
}

void ExpandButton::setExpanded(bool expanded)
{
    if (expanded == m_expanded) {
        return;
    }
    // Stored before the event goes out, so that a listener asking for the state gets the new one.
    m_expanded = expanded;
    QAccessible::State changed;
    // These flags say which states changed, not their new values, so both are set whichever way it
    // went.
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace fw
