#include "platform/x11/lost_window_watch.h"

#include <algorithm>

#include <xcb/xcb.h>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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
    if (type != XCB_DESTROY_NOTIFY) {
        return false;
    }
    const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The native window the toolkit has now: when it makes a new one for a widget (for a
        // tooltip, on every showing), the widget's own id still names the one it destroyed.
        const QWindow* native = widget->windowHandle();
        if (native != nullptr && native->handle() != nullptr &&
            native->winId() == destroyed->window) {
            m_lost.push_back(destroyed->window);
            // Not from inside the toolkit's event handling.
            QTimer::singleShot(0, widget, [widget] { lose(*widget); });
            break;
        }
    }
    return false;
}

}  // namespace fw
