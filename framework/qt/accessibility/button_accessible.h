// The colour dialog's buttons to a screen reader: a button says its own spoken name, and the
// expanding one whether the part it opens is open, keeping its action once it is.
#pragma once

#include <QAccessibleWidget>

namespace fw {

class SpokenButton;

class SpokenButtonAccessible final : public QAccessibleWidget
{
public:
    explicit SpokenButtonAccessible(SpokenButton* button);

    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString& action) override;
    [[nodiscard]] QStringList keyBindingsForAction(const QString& action) const override;

private:
    SpokenButton* m_button;  // outlives this: the toolkit deletes the interface with it
};

}  // namespace fw
