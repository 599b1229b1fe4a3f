#include "accessibility/announcer.h"

#include <chrono>

namespace fw {

namespace {

constexpr std::chrono::milliseconds SettleTime{400};

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(0, 0);
    hide();
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleTime);
    connect(&m_settle, &QTimer::timeout, this, [this] { say(m_pending); });
}

void Announcer::say(const QString& text)
{
    m_settle.stop();
    // Screen readers speak a notification as it shows.
    hide();
    setAccessibleName(text);
    show();
}

void Announcer::sayWhenSettled(const QString& text)
{
    m_pending = text;
    m_settle.start();
}

}  // namespace fw
