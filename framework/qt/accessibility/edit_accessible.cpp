#include "accessibility/edit_accessible.h"

#include <algorithm>

#include "accessibility/settable_value.h"
#include "dialog/colour_edit.h"

namespace fw {

ColourEditAccessible::ColourEditAccessible(ColourEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText), m_edit(edit)
{}

bool ColourEditAccessible::numeric() const
{
    return edit().maximum() >= 0;
}

void* ColourEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    switch (type) {
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
        case QAccessible::ValueInterface:
            return numeric() ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
        default:
            return QAccessibleWidget::interface_cast(type);
    }
}

QAccessible::Role ColourEditAccessible::role() const
{
    return numeric() ? QAccessible::SpinBox : QAccessible::EditableText;
}

QAccessible::State ColourEditAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.selectableText = true;
    // The toolkit has no invalid-entry state (its "invalid" means gone): a refused text says so
    // in its description instead.
    return s;
}

QString ColourEditAccessible::text(QAccessible::Text t) const
{
    switch (t) {
        case QAccessible::Value:
            return edit().text();
        case QAccessible::Description:
            // A spin button's range is in its value already.
            return numeric() && edit().accessibleDescription().isEmpty()
                       ? QString()
                       : QAccessibleWidget::text(t);
        default:
            return QAccessibleWidget::text(t);
    }
}

void ColourEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex == 0 && edit().hasSelectedText()) {
        *startOffset = edit().selectionStart();
        *endOffset = *startOffset + edit().selectionLength();
    }
}

int ColourEditAccessible::selectionCount() const
{
    return edit().hasSelectedText() ? 1 : 0;
}

void ColourEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void ColourEditAccessible::removeSelection(int /*selectionIndex*/)
{
    edit().deselect();
}

void ColourEditAccessible::setSelection(int /*selectionIndex*/, int startOffset, int endOffset)
{
    edit().setSelection(startOffset, endOffset - startOffset);
}

int ColourEditAccessible::cursorPosition() const
{
    return edit().cursorPosition();
}

void ColourEditAccessible::setCursorPosition(int position)
{
    edit().setCursorPosition(position);
}

QString ColourEditAccessible::text(int startOffset, int endOffset) const
{
    return span(startOffset, endOffset, nullptr, nullptr);
}

QString ColourEditAccessible::span(int start, int end, int* startOffset, int* endOffset) const
{
    const QString all = edit().text();
    const int size = static_cast<int>(all.size());
    start = std::clamp(start, 0, size);
    end = end < 0 ? size : std::clamp(end, start, size);
    if (startOffset != nullptr) {
        *startOffset = start;
        *endOffset = end;
    }
    return all.mid(start, end - start);
}

// A field holds one word at most: a number, "#RRGGBB" or a colour's name. So every boundary but
// a character's takes in the whole text.
QString ColourEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const
{
    if (boundaryType == QAccessible::CharBoundary) {
        return span(offset, offset + 1, startOffset, endOffset);
    }
    return span(0, -1, startOffset, endOffset);
}

QString ColourEditAccessible::textBeforeOffset(int offset,
                                               QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const
{
    if (boundaryType == QAccessible::CharBoundary && offset > 0) {
        return span(offset - 1, offset, startOffset, endOffset);
    }
    return span(0, 0, startOffset, endOffset);
}

QString ColourEditAccessible::textAfterOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const
{
    if (boundaryType == QAccessible::CharBoundary) {
        return span(offset + 1, offset + 2, startOffset, endOffset);
    }
    return span(characterCount(), characterCount(), startOffset, endOffset);
}

int ColourEditAccessible::characterCount() const
{
    return static_cast<int>(edit().text().size());
}

QRect ColourEditAccessible::characterRect(int offset) const
{
    const QRect r = edit().characterRect(offset);
    return {edit().mapToGlobal(r.topLeft()), r.size()};
}

int ColourEditAccessible::offsetAtPoint(const QPoint& point) const
{
    return edit().cursorPositionAt(edit().mapFromGlobal(point));
}

QString ColourEditAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void ColourEditAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void ColourEditAccessible::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void ColourEditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    int start = 0;
    int end = 0;
    static_cast<void>(span(startOffset, endOffset, &start, &end));
    QString all = edit().text();
    all.replace(start, end - start, text);
    edit().enter(all);
}

QVariant ColourEditAccessible::currentValue() const
{
    return edit().text().trimmed().toInt();
}

void ColourEditAccessible::setCurrentValue(const QVariant& value)
{
    if (const auto wanted = settableValue(value, edit().maximum())) {
        edit().enter(QString::number(*wanted));
    }
}

QVariant ColourEditAccessible::maximumValue() const
{
    return edit().maximum();
}

QVariant ColourEditAccessible::minimumValue() const
{
    return 0;
}

QVariant ColourEditAccessible::minimumStepSize() const
{
    return 1;
}

}  // namespace fw
