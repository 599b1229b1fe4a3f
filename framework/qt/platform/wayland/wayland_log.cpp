#include "platform/wayland/wayland_log.h"

#include <array>
#include <cstdarg>
#include <cstdio>

#include <QString>
#include <QtGlobal>

#include "platform/wayland/wayland_client.h"

namespace fw {

namespace {

// The library's handler receives a printf format; the toolkit's handler takes whole lines.
void forwardLine(const char* format, va_list args)
{
    std::array<char, 512> line{};
    if (std::vsnprintf(line.data(), line.size(), format, args) < 0) {
        return;
    }
    QString text = QString::fromLocal8Bit(line.data()).trimmed();
    if (!text.isEmpty()) {
        qWarning("%s", qUtf8Printable(text));
    }
}

}  // namespace

void routeWaylandLogThroughToolkit(const WaylandClient& client)
{
    client.setLogHandler(&forwardLine);
}

}  // namespace fw
