#include "accessibility/swatch_accessible.h"

#include <QCoreApplication>

#include "dialog/swatch.h"
#include "dialog/swatch_grid.h"
#include "translations/dialog_text.h"

namespace fw {

// --- SwatchAccessible ---

SwatchAccessible::SwatchAccessible(Swatch* swatch)
    : QAccessibleWidget(swatch, QAccessible::RadioButton), m_swatch(swatch)
{}

void* SwatchAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface) {
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State SwatchAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = swatch().isChecked();
    s.selectable = true;
    s.selected = s.checked;
    return s;
}

QString SwatchAccessible::text(QAccessible::Text t) const
{
    // The name says the colour; where it stands tells apart the swatches of one colour.
    if (t == QAccessible::Description) {
        return DialogText::tr("row %1, column %2").arg(rowIndex() + 1).arg(columnIndex() + 1);
    }
    return QAccessibleWidget::text(t);
}

QStringList SwatchAccessible::actionNames() const
{
    if (!widget()->isEnabled()) {
        return {};
    }
    return {pressAction(), toggleAction(), setFocusAction()};
}

void SwatchAccessible::doAction(const QString& action)
{
    // Whichever a screen reader offers, it means this colour, as a click or an arrow key does.
    if (widget()->isEnabled() && actionNames().contains(action)) {
        swatch().choose();
    }
}

QStringList SwatchAccessible::keyBindingsForAction(const QString& /*action*/) const
{
    return {};
}

bool SwatchAccessible::isSelected() const
{
    return swatch().isChecked();
}

int SwatchAccessible::columnIndex() const
{
    return swatch().index() % swatch().grid().columns();
}

int SwatchAccessible::rowIndex() const
{
    return swatch().index() / swatch().grid().columns();
}

QAccessibleInterface* SwatchAccessible::table() const
{
    return QAccessible::queryAccessibleInterface(&swatch().grid());
}

// --- SwatchGridAccessible ---

SwatchGridAccessible::SwatchGridAccessible(SwatchGrid* grid)
    : QAccessibleWidget(grid, QAccessible::Table), m_grid(grid)
{}

void* SwatchGridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State SwatchGridAccessible::state() const
{
    // The grid hands the focus to its current swatch; that swatch is the one focused object.
    QAccessible::State s = QAccessibleWidget::state();
    s.focused = false;
    return s;
}

QAccessibleInterface* SwatchGridAccessible::cellAt(int row, int column) const
{
    const int columns = grid().columns();
    const int index = row * columns + column;
    if (row < 0 || column < 0 || column >= columns || index >= grid().count()) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(&grid().swatch(index));
}

int SwatchGridAccessible::selectedCellCount() const
{
    return static_cast<int>(selectedCells().size());
}

QList<QAccessibleInterface*> SwatchGridAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    for (int i = 0; i < grid().count(); ++i) {
        if (grid().swatch(i).isChecked()) {
            cells.push_back(QAccessible::queryAccessibleInterface(&grid().swatch(i)));
        }
    }
    return cells;
}

int SwatchGridAccessible::columnCount() const
{
    return grid().columns();
}

int SwatchGridAccessible::rowCount() const
{
    return (grid().count() + grid().columns() - 1) / grid().columns();
}

}  // namespace fw
