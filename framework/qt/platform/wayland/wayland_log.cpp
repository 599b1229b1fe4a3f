#include "platform/wayland/wayland_log.h"

#include <wayland-client-core.h>

#include <array>
#include <cstdarg>
#include <cstdio>

#include <QString>
#include <QtGlobal>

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

void routeWaylandLogThroughToolkit()
{
    wl_log_set_handler_client(&forwardLine);
}

}  // namespace fw
