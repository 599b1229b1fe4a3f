#include "accessibility/picking_control_accessible.h"

#include <optional>

#include <QCoreApplication>

#include "accessibility/settable_value.h"
#include "dialog/hue_sat_field.h"
#include "dialog/lum_bar.h"
#include "fw/colour_model.h"
#include "translations/dialog_text.h"

namespace fw {

namespace {

// One of the field's two values. It has no widget of its own, so it answers for the field.
class ChannelAccessible final : public QAccessibleInterface, public QAccessibleValueInterface
{
public:
    ChannelAccessible(HueSatField* field, bool hue) : m_field(field), m_hue(hue) {}

    [[nodiscard]] bool isValid() const override { return !m_field.isNull(); }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override
    {
        return m_field ? m_field->window()->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_field.data());
    }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override
    {
        return -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override
    {
        return nullptr;
    }
    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            return m_hue ? DialogText::tr("Hue") : DialogText::tr("Saturation");
        }
        if (t == QAccessible::Value) {
            return currentValue().toString();
        }
        return {};
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    [[nodiscard]] QRect rect() const override
    {
        if (!m_field) {
            return {};
        }
        const QRect area = m_field->area();
        return {m_field->mapToGlobal(area.topLeft()), area.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Slider; }
    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !m_field || !m_field->isVisible();
        s.disabled = !m_field || !m_field->isEnabled();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : nullptr;
    }

    [[nodiscard]] QVariant currentValue() const override
    {
        return m_field ? (m_hue ? m_field->hue() : m_field->sat()) : 0;
    }
    void setCurrentValue(const QVariant& value) override
    {
        if (!m_field) {
            return;
        }
        if (const auto v = settableValue(value, m_hue ? colour::HueMax : colour::SatMax)) {
            m_field->choose(m_hue ? *v : m_field->hue(), m_hue ? m_field->sat() : *v);
        }
    }
    [[nodiscard]] QVariant maximumValue() const override
    {
        return m_hue ? colour::HueMax : colour::SatMax;
    }
    [[nodiscard]] QVariant minimumValue() const override { return 0; }
    [[nodiscard]] QVariant minimumStepSize() const override { return 1; }

private:
    QPointer<HueSatField> m_field;
    bool m_hue;
};

}  // namespace

// --- HueSatAccessible ---

HueSatAccessible::HueSatAccessible(HueSatField* field) : QAccessibleWidget(field, QAccessible::Pane)
{
    // The registry owns the channels until they are handed back below.
    // NOLINTBEGIN(cppcoreguidelines-owning-memory): the registry owns them
    m_channels[0] = QAccessible::registerAccessibleInterface(new ChannelAccessible(field, true));
    m_channels[1] = QAccessible::registerAccessibleInterface(new ChannelAccessible(field, false));
    // NOLINTEND(cppcoreguidelines-owning-memory)
}

HueSatAccessible::~HueSatAccessible()
{
    for (const QAccessible::Id id : m_channels) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

int HueSatAccessible::childCount() const
{
    return static_cast<int>(m_channels.size());
}

QAccessibleInterface* HueSatAccessible::child(int index) const
{
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return QAccessible::accessibleInterface(m_channels.at(static_cast<std::size_t>(index)));
}

int HueSatAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < childCount(); ++i) {
        if (this->child(i) == child) {
            return i;
        }
    }
    return -1;
}

QAccessibleInterface* HueSatAccessible::childAt(int /*x*/, int /*y*/) const
{
    // Both values cover the whole field.
    return nullptr;
}

// --- LumBarAccessible ---

LumBarAccessible::LumBarAccessible(LumBar* bar)
    : QAccessibleWidget(bar, QAccessible::Slider), m_bar(bar)
{}

void* LumBarAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface) {
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString LumBarAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) {
        return QString::number(bar().lum());
    }
    return QAccessibleWidget::text(t);
}

QVariant LumBarAccessible::currentValue() const
{
    return bar().lum();
}

void LumBarAccessible::setCurrentValue(const QVariant& value)
{
    if (const auto v = settableValue(value, colour::LumMax)) {
        bar().choose(*v);
    }
}

QVariant LumBarAccessible::maximumValue() const
{
    return colour::LumMax;
}

QVariant LumBarAccessible::minimumValue() const
{
    return 0;
}

QVariant LumBarAccessible::minimumStepSize() const
{
    return 1;
}

}  // namespace fw
