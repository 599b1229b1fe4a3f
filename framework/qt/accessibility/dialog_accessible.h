// The colour dialog's window to a screen reader: it says it is modal.
#pragma once

#include <QAccessibleWidget>

class QDialog;

namespace fw {

class DialogAccessible final : public QAccessibleWidget
{
public:
    explicit DialogAccessible(QDialog* dialog);
    [[nodiscard]] QAccessible::State state() const override;
};

}  // namespace fw
