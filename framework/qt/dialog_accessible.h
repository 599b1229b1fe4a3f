// The colour dialog's window and its expanding button to a screen reader: the window says it is
// modal, the button whether the part it opens is open, and keeps its action once it is.
#pragma once

#include <QAccessibleWidget>

class QDialog;

namespace fw {

class ExpandButton;

class DialogAccessible final : public QAccessibleWidget
{
public:
    explicit DialogAccessible(QDialog* dialog);
    [[nodiscard]] QAccessible::State state() const override;
};

class ExpandButtonAccessible final : public QAccessibleWidget
{
public:
    explicit ExpandButtonAccessible(ExpandButton* button);

    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString& action) override;
    [[nodiscard]] QStringList keyBindingsForAction(const QString& action) const override;

private:
    ExpandButton* m_button;  // outlives this: the toolkit deletes the interface with it
};

}  // namespace fw
