#include "platform/x11/unknown_messages.h"

#include <cstring>

#include <QLatin1String>
#include <QString>

#include "startup/complaint.h"

namespace fw {

UnknownMessageLines::UnknownMessageLines() : m_previous(qInstallMessageHandler(&handle))
{
    active() = this;
}

UnknownMessageLines::~UnknownMessageLines()
{
    qInstallMessageHandler(m_previous);
    active() = nullptr;
}

UnknownMessageLines*& UnknownMessageLines::active() noexcept
{
    // The toolkit's message handler is a plain function: it finds its filter here.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): see above
    static UnknownMessageLines* lines = nullptr;
    return lines;
}

void UnknownMessageLines::handle(QtMsgType type, const QMessageLogContext& context,
                                 const QString& text)
{
    static const QLatin1String unknown("Unhandled client message:");
    UnknownMessageLines* self = active();
    const bool fromXcb =
        context.category != nullptr && std::strcmp(context.category, "qt.qpa.xcb") == 0;
    if (self != nullptr && fromXcb && text.startsWith(unknown)) {
        if (!self->m_said) {
            self->m_said = true;
            complain(
                QStringLiteral("ignoring client messages of types it does not know, the first %1")
                    .arg(text.mid(unknown.size()).trimmed()));
        }
        return;
    }
    if (self != nullptr && self->m_previous != nullptr) {
        self->m_previous(type, context, text);
    } else {
        qt_message_output(type, context, text);
    }
}

}  // namespace fw
