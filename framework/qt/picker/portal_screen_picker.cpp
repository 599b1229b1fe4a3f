#include "picker/portal_screen_picker.h"

#include <utility>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QVariantMap>
#include <QWidget>

#include "fw/colour_fractions.h"
#include "platform/platform.h"
#include "startup/complaint.h"
#include "startup/session_bus.h"
#include "translations/dialog_text.h"

namespace fw {

namespace {

const QString Portal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString Screenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString Request = QStringLiteral("org.freedesktop.portal.Request");
// The interface's version that brought PickColor.
constexpr unsigned int PickColorVersion = 2;

// The colour a response carries, if it carries exactly three fractions in [0, 1].
std::optional<COLORREF> colourOf(const QVariantMap& results)
{
    const auto found = results.constFind(QStringLiteral("color"));
    if (found == results.constEnd() || found->userType() != qMetaTypeId<QDBusArgument>()) {
        return std::nullopt;
    }
    const auto argument = found->value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)")) {
        return std::nullopt;
    }
    double red = 0;
    double green = 0;
    double blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    return colour::fromFractions(red, green, blue);
}

}  // namespace

PortalScreenPicker::PortalScreenPicker(QWidget& dialog, std::chrono::milliseconds timeout)
    : m_dialog(dialog)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(timeout);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        complain(QStringLiteral("the desktop's colour picker did not answer in time"));
        withdraw();
        finish(std::nullopt, DialogText::tr("The desktop's picker did not answer in time."));
    });
    // Connecting to a bus that is not there would have the bus library try to start one.
    if (sessionBusAdvertised()) {
        m_bus = QDBusConnection::sessionBus();
    }
    if (m_bus && !m_bus->isConnected()) {
        // Without a connection there is nothing to wait for: the check would never end.
        m_bus.reset();
    }
    if (!m_bus) {
        m_reason = DialogText::tr(
            "Picking from the screen needs the desktop's session bus, and there is none");
        return;
    }
    askAvailability();
}

PortalScreenPicker::~PortalScreenPicker()
{
    withdraw();
}

void PortalScreenPicker::askAvailability()
{
    QDBusMessage ask = QDBusMessage::createMethodCall(
        Portal, PortalPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    ask << Screenshot << QStringLiteral("version");
    await(m_bus->asyncCall(ask), &PortalScreenPicker::onAvailability);
}

void PortalScreenPicker::await(const QDBusPendingCall& call,
                               void (PortalScreenPicker::*then)(const QDBusMessage&))
{
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): a child of this
    m_call = new QDBusPendingCallWatcher(call, this);
    connect(m_call, &QDBusPendingCallWatcher::finished, this,
            [this, then](QDBusPendingCallWatcher* watcher) {
                watcher->deleteLater();
                m_call.clear();
                (this->*then)(watcher->reply());
            });
}

void PortalScreenPicker::onAvailability(const QDBusMessage& reply)
{
    const QList<QVariant> args = reply.arguments();
    if (reply.type() != QDBusMessage::ReplyMessage || args.size() != 1 ||
        args.front().userType() != qMetaTypeId<QDBusVariant>()) {
        m_reason = DialogText::tr("The desktop has no portal that picks colours");
    } else {
        const QVariant version = args.front().value<QDBusVariant>().variant();
        if (version.userType() != QMetaType::UInt || version.toUInt() < PickColorVersion) {
            m_reason = DialogText::tr("The desktop's portal is too old to pick colours");
        } else {
            // Replies come from whoever owns the name, so this is the portal's own.
            m_owner = reply.service();
            m_available = true;
            m_reason.clear();
        }
    }
    m_checked = true;
    if (m_queued) {
        m_queued = false;
        if (m_available) {
            start();
        } else {
            finish(std::nullopt, m_reason);
        }
    }
    if (availabilityChanged) {
        availabilityChanged();
    }
}

void PortalScreenPicker::start()
{
    if (running()) {
        return;
    }
    if (checking()) {
        m_queued = true;
        return;
    }
    if (!m_available || m_call) {
        return;
    }
    // The portal names the request after the caller and the token, so the answer can be
    // listened for before the call is made, and none is missed.
    const QString token = QStringLiteral("colourdialog%1").arg(++m_requests);
    QString sender = m_bus->baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    listen(PortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token);

    const QString parent = Platform::current().portalParent(m_dialog);
    QDBusMessage pick =
        QDBusMessage::createMethodCall(Portal, PortalPath, Screenshot, QStringLiteral("PickColor"));
    pick << parent << QVariantMap{{QStringLiteral("handle_token"), token}};
    await(m_bus->asyncCall(pick), &PortalScreenPicker::onPickStarted);
    m_timeout.start();
}

void PortalScreenPicker::onPickStarted(const QDBusMessage& reply)
{
    const QList<QVariant> args = reply.arguments();
    const bool started = reply.type() == QDBusMessage::ReplyMessage && args.size() == 1 &&
                         args.front().userType() == qMetaTypeId<QDBusObjectPath>();
    if (!running()) {
        // Cancelled before the portal said where the request is: it is put away now.
        if (started) {
            m_bus->call(
                QDBusMessage::createMethodCall(Portal, args.front().value<QDBusObjectPath>().path(),
                                               Request, QStringLiteral("Close")),
                QDBus::NoBlock);
        }
        return;
    }
    if (!started) {
        complain(QStringLiteral("the desktop portal refused to pick a colour: ") +
                 reply.errorMessage());
        withdraw();
        finish(std::nullopt, DialogText::tr("The desktop portal refused to pick a colour."));
        return;
    }
    m_owner = reply.service();
    // Older portals chose the request's path themselves.
    const QString handle = args.front().value<QDBusObjectPath>().path();
    if (handle != m_request) {
        listen(handle);
    }
}

void PortalScreenPicker::listen(const QString& request)
{
    if (running()) {
        m_bus->disconnect(QString(), m_request, Request, QStringLiteral("Response"), this,
                          SLOT(onResponse(QDBusMessage)));
    }
    m_request = request;
    // From any sender: a response from another than the portal is to be seen and refused.
    m_bus->connect(QString(), m_request, Request, QStringLiteral("Response"), this,
                   SLOT(onResponse(QDBusMessage)));
}

void PortalScreenPicker::onResponse(const QDBusMessage& message)
{
    if (!running() || message.path() != m_request) {
        return;
    }
    if (message.service() != m_owner) {
        complain(QStringLiteral("ignored an answer from %1, which is not the desktop portal")
                     .arg(message.service()));
        return;
    }
    const QList<QVariant> args = message.arguments();
    constexpr unsigned int Success = 0;
    constexpr unsigned int Cancelled = 1;
    std::optional<COLORREF> colour;
    QString problem;
    const QString unusable =
        DialogText::tr("The desktop answered with no colour that can be used.");
    if (message.signature() != QLatin1String("ua{sv}")) {
        complain(QStringLiteral("the desktop portal answered with %1, not a response")
                     .arg(message.signature()));
        problem = unusable;
    } else if (const unsigned int code = args.at(0).toUInt(); code == Success) {
        QVariantMap results;
        args.at(1).value<QDBusArgument>() >> results;
        colour = colourOf(results);
        if (!colour) {
            complain(QStringLiteral("refused the desktop's colour: not three numbers from 0 to 1"));
            problem = unusable;
        }
    } else if (code != Cancelled) {
        // Neither a colour nor the user's cancel: the desktop may have given up, failed, or
        // been cancelled in a way it does not tell apart.
        complain(
            QStringLiteral("the desktop ended the pick without a colour (response %1)").arg(code));
        problem = DialogText::tr("The desktop ended the pick without a colour.");
    }
    // Answered: the portal has closed the request itself.
    m_bus->disconnect(QString(), m_request, Request, QStringLiteral("Response"), this,
                      SLOT(onResponse(QDBusMessage)));
    m_request.clear();
    finish(colour, problem);
}

void PortalScreenPicker::cancel()
{
    if (running()) {
        m_queued = false;
        withdraw();
        finish(std::nullopt);
    }
}

void PortalScreenPicker::withdraw()
{
    if (!running()) {
        return;
    }
    m_bus->disconnect(QString(), m_request, Request, QStringLiteral("Response"), this,
                      SLOT(onResponse(QDBusMessage)));
    // Tells the desktop to put its picker away; nobody waits for the answer.
    m_bus->call(QDBusMessage::createMethodCall(Portal, m_request, Request, QStringLiteral("Close")),
                QDBus::NoBlock);
    m_request.clear();
}

void PortalScreenPicker::finish(std::optional<COLORREF> colour, QString problem)
{
    m_timeout.stop();
    // Last: it may end the dialog, and this with it.
    report(colour, std::move(problem));
}

}  // namespace fw
