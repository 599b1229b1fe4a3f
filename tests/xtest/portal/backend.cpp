// The test bed's own desktop-portal backend: the screenshot interface the portal frontend hands
// PickColor requests to (and the access dialog it wants beside it). It answers the first
// request as its command line says and leaves every later one unanswered, so that a test can
// start a second pick to see that the first has ended. Each request is logged on stdout as
// "PickColor <parent window>", and each request the frontend is told to close as "Close".
//
//   xt-portal-backend NAME ANSWER [--spoof] [--after MS]
//
// NAME is the bus name to take. ANSWER is one of
//   colour:R,G,B   the three fractions as given ("nan" and "-0.5" included)
//   cancel         response 1, the user cancelled
//   fail           response 2
//   silent         never answers
//   type:SIG       a "color" of another type: (dd), (sss), s or ad
//   missing        response 0 without a "color"
//   badreply       a reply of the wrong type altogether
// --spoof first has another bus connection send the caller a response with pure red on the
// request's path, which the caller must refuse, before the real answer. --after MS answers
// that many milliseconds late, as the desktops' backends end a request they gave up on (KDE's
// with 1 after 25 s, GNOME's with 2) while their picker stays up.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

namespace {

const QString Screenshot = QStringLiteral("org.freedesktop.impl.portal.Screenshot");

QDBusArgument structOf(const QString& signature)
{
    QDBusArgument arg;
    arg.beginStructure();
    for (const QChar c : signature.mid(1, signature.size() - 2)) {
        if (c == QLatin1Char('d')) {
            arg << 0.5;
        } else {
            arg << QStringLiteral("0.5");
        }
    }
    arg.endStructure();
    return arg;
}

QVariant colourOfType(const QString& signature)
{
    if (signature.startsWith(QLatin1Char('('))) {
        return QVariant::fromValue(structOf(signature));
    }
    if (signature == QLatin1String("ad")) {
        return QVariant::fromValue(QList<double>{0.5, 0.5, 0.5});
    }
    return QStringLiteral("#808080");
}

QDBusArgument fractions(const QString& text)
{
    QDBusArgument arg;
    arg.beginStructure();
    for (const QString& part : text.split(QLatin1Char(','))) {
        arg << std::strtod(part.toUtf8().constData(), nullptr);
    }
    arg.endStructure();
    return arg;
}

// From a connection of its own, to everybody listening on the frontend's request path.
void spoof(const QString& handle)
{
    QDBusConnection other =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("spoofer"));
    QDBusMessage fake = QDBusMessage::createSignal(
        handle, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
    fake << 0U << QVariantMap{{QStringLiteral("color"), QVariant::fromValue(fractions("1,0,0"))}};
    other.send(fake);
    // A round trip: once the bus answers, it has passed the fake on.
    other.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));
}

class Backend final : public QDBusVirtualObject
{
public:
    Backend(QString answer, bool spoof, int delay)
        : m_answer(std::move(answer)), m_spoof(spoof), m_delay(delay)
    {}

    [[nodiscard]] QString introspect(const QString& /*path*/) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QString member = message.member();
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties")) {
            if (member == QLatin1String("GetAll")) {
                connection.send(message.createReply(QVariant::fromValue(
                    QVariantMap{{QStringLiteral("version"), QVariant::fromValue(2U)}})));
            } else {
                connection.send(
                    message.createReply(QVariant::fromValue(QDBusVariant(QVariant(2U)))));
            }
            return true;
        }
        if (message.interface() == QLatin1String("org.freedesktop.impl.portal.Access")) {
            // The frontend offers screenshots only beside an access dialog; every one is granted.
            connection.send(
                message.createReply({QVariant(0U), QVariant::fromValue(QVariantMap())}));
            return true;
        }
        if (message.interface() == QLatin1String("org.freedesktop.impl.portal.Request")) {
            std::puts("Close");
            std::fflush(stdout);
            connection.send(message.createReply());
            return true;
        }
        if (message.interface() != Screenshot || member != QLatin1String("PickColor") ||
            message.arguments().size() != 4) {
            connection.send(message.createErrorReply(
                QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"), member));
            return true;
        }
        const QString handle = message.arguments().at(0).value<QDBusObjectPath>().path();
        std::printf("PickColor %s\n", qPrintable(message.arguments().at(2).toString()));
        std::fflush(stdout);
        if (m_answered) {
            message.setDelayedReply(true);
            return true;
        }
        m_answered = true;
        if (m_spoof) {
            spoof(handle);
        }
        answer(message, connection);
        return true;
    }

private:
    void answer(const QDBusMessage& message, const QDBusConnection& connection) const
    {
        if (m_answer == QLatin1String("silent")) {
            message.setDelayedReply(true);
            return;
        }
        const QDBusMessage reply = replyTo(message);
        if (m_delay <= 0) {
            connection.send(reply);
            return;
        }
        message.setDelayedReply(true);
        QTimer::singleShot(m_delay, [connection, reply] { connection.send(reply); });
    }

    [[nodiscard]] QDBusMessage replyTo(const QDBusMessage& message) const
    {
        if (m_answer == QLatin1String("badreply")) {
            return message.createReply(QStringLiteral("no"));
        }
        unsigned int response = 0;
        QVariantMap results;
        if (m_answer == QLatin1String("cancel")) {
            response = 1;
        } else if (m_answer == QLatin1String("fail")) {
            response = 2;
        } else if (m_answer.startsWith(QLatin1String("type:"))) {
            results[QStringLiteral("color")] = colourOfType(m_answer.mid(5));
        } else if (m_answer.startsWith(QLatin1String("colour:"))) {
            results[QStringLiteral("color")] = QVariant::fromValue(fractions(m_answer.mid(7)));
        }
        return message.createReply({QVariant(response), QVariant::fromValue(results)});
    }

    QString m_answer;
    bool m_spoof;
    int m_delay;
    bool m_answered = false;
};

}  // namespace

int main(int argc, char** argv)
{
    const QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fputs("usage: xt-portal-backend NAME ANSWER [--spoof] [--after MS]\n", stderr);
        return 2;
    }
    const qsizetype after = args.indexOf(QStringLiteral("--after"));
    const int delay = after > 0 && after + 1 < args.size() ? args.at(after + 1).toInt() : 0;
    Backend backend(args.at(2), args.contains(QStringLiteral("--spoof")), delay);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), &backend,
                                   QDBusConnection::SubPath) ||
        !bus.registerService(args.at(1))) {
        std::fprintf(stderr, "xt-portal-backend: cannot serve on the session bus: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    return QCoreApplication::exec();
}
