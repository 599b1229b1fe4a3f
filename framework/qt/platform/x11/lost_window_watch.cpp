#include "platform/x11/lost_window_watch.h"

#include <algorithm>
#include <string_view>

#include <xcb/xcb.h>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/x11/xcb_reply.h"
#include "window/native_window.h"

namespace fw {

namespace {

// The window is gone whatever the program would say, so it is not asked to close: a window of
// the layer is destroyed as its own close destroys it. For the main window that ends the run
// with exit code 0, as any other end of the main window does: the user sees what a close shows,
// the run keeps nothing that could be lost, and the program cannot tell a hostile client from
// one the user ran on purpose. A dialog is cancelled.
void lose(QWidget& widget)
{
    if (NativeWindow* native = NativeWindow::from(&widget)) {
        native->destroy();
    } else if (auto* dialog = qobject_cast<QDialog*>(&widget)) {
        dialog->reject();
    } else {
        widget.hide();
    }
}

}  // namespace

bool LostWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message,
                                        qintptr* /*result*/)
{
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    constexpr std::uint8_t sentByClient = 0x80;
    const auto type = static_cast<std::uint8_t>(event->response_type & ~sentByClient);
    if (type == 0) {
        // The toolkit still hides and destroys the window it thinks it has; the errors that
        // earns say nothing.
        const auto* error = reinterpret_cast<const xcb_generic_error_t*>(event);
        return std::find(m_lost.begin(), m_lost.end(), error->resource_id) != m_lost.end();
    }
    const bool sent = (event->response_type & sentByClient) != 0;
    switch (type) {
        case XCB_DESTROY_NOTIFY: {
            const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
            QWidget* widget = topLevel(destroyed->window);
            // Only the server can tell that a window is gone or unmapped: the same event sent by
            // another client says nothing, and neither the program nor the toolkit may act on it.
            if (widget == nullptr || sent) {
                return widget != nullptr;
            }
            m_lost.push_back(destroyed->window);
            // Not from inside the toolkit's event handling.
            QTimer::singleShot(0, widget, [widget] { lose(*widget); });
            return false;
        }
        case XCB_UNMAP_NOTIFY: {
            const auto* unmapped = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
            QWidget* widget = topLevel(unmapped->window);
            if (widget != nullptr && !sent) {
                watchWithdrawal(*widget);
            }
            return widget != nullptr && sent;
        }
        case XCB_PROPERTY_NOTIFY: {
            // A window manager takes WM_STATE off the window it stops managing, after the unmap.
            const auto* changed = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (changed->state == XCB_PROPERTY_DELETE && changed->atom == wmStateAtom()) {
                if (QWidget* widget = topLevel(changed->window)) {
                    watchWithdrawal(*widget);
                }
            }
            return false;
        }
        default:
            return false;
    }
}

QWidget* LostWindowWatch::topLevel(std::uint32_t window)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The native window the toolkit has now: when it makes a new one for a widget (for a
        // tooltip, on every showing), the widget's own id still names the one it destroyed.
        const QWindow* native = widget->windowHandle();
        if (native != nullptr && native->handle() != nullptr && native->winId() == window) {
            return widget;
        }
    }
    return nullptr;
}

xcb_connection_t* LostWindowWatch::connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

std::uint32_t LostWindowWatch::wmStateAtom()
{
    if (m_wmState == XCB_ATOM_NONE && connection() != nullptr) {
        constexpr std::string_view name = "WM_STATE";
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection(),
            xcb_intern_atom(connection(), 0, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr));
        m_wmState = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return m_wmState;
}

// Another client that unmaps a window takes it from the screen and the window list, and the
// window manager lets it go; a blocked main window or a dialog out of reach would leave the run
// with no way to end. Unmapped by the toolkit (the widget hidden), iconified (WM_STATE iconic)
// or on another desktop (still normal), it is left alone; withdrawn, it is mapped again.
void LostWindowWatch::watchWithdrawal(QWidget& widget)
{
    // After the toolkit's handling of the same event, and with the server's answer of now.
    QTimer::singleShot(0, &widget, [this, target = QPointer<QWidget>(&widget)] {
        xcb_connection_t* c = connection();
        if (target == nullptr || !target->isVisible() || c == nullptr) {
            return;
        }
        const auto window = static_cast<xcb_window_t>(target->internalWinId());
        const auto attributesCookie = xcb_get_window_attributes(c, window);
        const auto stateCookie = xcb_get_property(c, 0, window, wmStateAtom(), wmStateAtom(), 0, 1);
        const Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(c, attributesCookie, nullptr));
        const Reply<xcb_get_property_reply_t> state(
            xcb_get_property_reply(c, stateCookie, nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_UNMAPPED) {
            return;
        }
        constexpr std::uint32_t withdrawn = 0;
        const bool hasState =
            state && state->format == 32 && xcb_get_property_value_length(state.get()) >= 4;
        if (hasState &&
            *static_cast<const std::uint32_t*>(xcb_get_property_value(state.get())) != withdrawn) {
            return;
        }
        xcb_map_window(c, window);
        xcb_flush(c);
    });
}

}  // namespace fw
