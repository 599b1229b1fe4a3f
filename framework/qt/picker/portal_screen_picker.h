// Picking through the desktop portal, where the program cannot read the screen itself: the
// desktop runs its own picker and answers with the colour, later, on the session bus.
#pragma once

#include <chrono>
#include <optional>

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "picker/screen_picker.h"

class QDBusMessage;
class QDBusPendingCall;
class QDBusPendingCallWatcher;

namespace fw {

class PortalScreenPicker final : public QObject, public ScreenPicker
{
    Q_OBJECT

public:
    // Starts asking the portal whether it can pick. A pick started before it answers waits for
    // the answer. A pick the portal has not answered within `timeout` ends as cancelled.
    PortalScreenPicker(QWidget& dialog, std::chrono::milliseconds timeout);
    // A request still running is withdrawn, without a word to anybody.
    ~PortalScreenPicker() override;
    PortalScreenPicker(const PortalScreenPicker&) = delete;
    PortalScreenPicker& operator=(const PortalScreenPicker&) = delete;
    PortalScreenPicker(PortalScreenPicker&&) = delete;
    PortalScreenPicker& operator=(PortalScreenPicker&&) = delete;

    [[nodiscard]] bool available() const override { return m_available || checking(); }
    [[nodiscard]] QString unavailableReason() const override { return m_reason; }
    void start() override;
    void cancel() override;
    [[nodiscard]] bool running() const override { return m_queued || !m_request.isEmpty(); }

private Q_SLOTS:
    // Any Request.Response on the bus, from anybody: who sent it is checked here.
    void onResponse(const QDBusMessage& message);

    // The meta-object compiler needs the slot apart from the rest.
    // NOLINTNEXTLINE(readability-redundant-access-specifiers): see above
private:
    [[nodiscard]] bool checking() const { return m_bus && !m_checked; }
    void askAvailability();
    // Hands the reply to `then`; one call at a time.
    void await(const QDBusPendingCall& call, void (PortalScreenPicker::*then)(const QDBusMessage&));
    void onAvailability(const QDBusMessage& reply);
    void onPickStarted(const QDBusMessage& reply);
    void listen(const QString& request);
    void withdraw();
    void finish(std::optional<COLORREF> colour, QString problem = {});

    QWidget& m_dialog;
    std::optional<QDBusConnection> m_bus;  // none without a session bus
    QString m_owner;                       // the portal's unique name on the bus
    QString m_request;  // the running request's object path; empty when none runs
    bool m_checked = false;
    bool m_available = false;
    bool m_queued = false;  // started before the portal said whether it can pick
    QString m_reason;
    unsigned int m_requests = 0;
    QTimer m_timeout;
    QPointer<QDBusPendingCallWatcher> m_call;  // a child of this while a call is out
};

}  // namespace fw
