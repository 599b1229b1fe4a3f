#include "accessibility/bridge_events.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include "dialog/colour_edit.h"

namespace fw {

namespace {

// The bridge's names: its connection to the accessibility bus, and its objects' paths.
const QString BridgeConnection = QStringLiteral("a11y");
const QString ObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
const QString RootPath = QStringLiteral("/org/a11y/atspi/accessible/root");

// The application an event comes from, as AT-SPI's event signals end: (bus name, root path).
struct ApplicationReference
{
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ApplicationReference& reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ApplicationReference& reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

}  // namespace

}  // namespace fw

Q_DECLARE_METATYPE(fw::ApplicationReference)

namespace fw {

namespace {

// True once sent; false where the bridge is not connected, and the event goes its usual way.
bool sendWithText(const QAccessibleEvent& event)
{
    const bool name = event.type() == QAccessible::NameChanged;
    QAccessibleInterface* const iface = event.accessibleInterface();
    const QDBusConnection bus(BridgeConnection);
    if (iface == nullptr || !iface->isValid() || !bus.isConnected() ||
        iface->role() == QAccessible::Application) {
        return false;
    }
    const QString path = ObjectPathPrefix + QString::number(QAccessible::uniqueId(iface));
    QDBusMessage signal = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    const QString text = iface->text(name ? QAccessible::Name : QAccessible::Description);
    signal << (name ? QStringLiteral("accessible-name") : QStringLiteral("accessible-description"))
           << 0 << 0 << QVariant::fromValue(QDBusVariant(text))
           << QVariant::fromValue(
                  ApplicationReference{bus.baseService(), QDBusObjectPath(RootPath)});
    return bus.send(signal);
}

void update(QAccessibleEvent* event);

void toBridge(QAccessibleEvent* event)
{
    // The toolkit sends to the bridge only while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&update);
}

// The caret and selection a field sets or clears as it gains or loses the focus.
bool focusChurn(const QAccessibleEvent& event)
{
    if (event.type() != QAccessible::TextCaretMoved &&
        event.type() != QAccessible::TextSelectionChanged) {
        return false;
    }
    const auto* edit = dynamic_cast<const ColourEdit*>(event.object());
    return edit != nullptr && edit->changingFocus();
}

void update(QAccessibleEvent* event)
{
    if (focusChurn(*event)) {
        return;
    }
    const bool textChange = event->type() == QAccessible::NameChanged ||
                            event->type() == QAccessible::DescriptionChanged;
    if (!textChange || !sendWithText(*event)) {
        toBridge(event);
    }
}

}  // namespace

void installBridgeEvents()
{
    qDBusRegisterMetaType<ApplicationReference>();
    QAccessible::installUpdateHandler(&update);
}

}  // namespace fw
