#include "platform/x11/native_pointer.h"

#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QWidget>

namespace fw {

std::optional<QPoint> pointerInWindow(const QWidget& widget)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QWidget* top = widget.window();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr ||
        x11->connection() == nullptr || top == nullptr ||
        !top->testAttribute(Qt::WA_WState_Created)) {
        return std::nullopt;
    }
    xcb_connection_t* c = x11->connection();
    const auto cookie = xcb_query_pointer(c, static_cast<xcb_window_t>(top->winId()));
    // xcb hands out replies allocated with malloc.
    const std::unique_ptr<xcb_query_pointer_reply_t, void (*)(void*)> reply(
        xcb_query_pointer_reply(c, cookie, nullptr), std::free);
    if (reply == nullptr || reply->same_screen == 0) {
        return std::nullopt;
    }
    return QPoint(reply->win_x, reply->win_y);
}

}  // namespace fw
