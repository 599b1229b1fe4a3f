// The hue/saturation field and the luminance bar to a screen reader. The bar is a slider. The
// field is a panel that says both its values and holds a slider for each, hue and saturation:
// a value interface has one number, and each must be set on its own.
#pragma once

#include <array>

#include <QAccessibleWidget>
#include <QPointer>

namespace fw {

class HueSatField;
class LumBar;

class HueSatAccessible final : public QAccessibleWidget
{
public:
    explicit HueSatAccessible(HueSatField* field);
    ~HueSatAccessible() override;
    HueSatAccessible(const HueSatAccessible&) = delete;
    HueSatAccessible& operator=(const HueSatAccessible&) = delete;
    HueSatAccessible(HueSatAccessible&&) = delete;
    HueSatAccessible& operator=(HueSatAccessible&&) = delete;

    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;

private:
    std::array<QAccessible::Id, 2> m_channels{};  // hue, saturation; registered with QAccessible
};

class LumBarAccessible final : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit LumBarAccessible(LumBar* bar);

    void* interface_cast(QAccessible::InterfaceType type) override;
    [[nodiscard]] QString text(QAccessible::Text t) const override;

    [[nodiscard]] QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    [[nodiscard]] QVariant maximumValue() const override;
    [[nodiscard]] QVariant minimumValue() const override;
    [[nodiscard]] QVariant minimumStepSize() const override;

private:
    [[nodiscard]] LumBar& bar() const { return *m_bar; }
    LumBar* m_bar;  // outlives this: the toolkit deletes the interface with it
};

}  // namespace fw
