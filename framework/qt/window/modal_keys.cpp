#include "window/modal_keys.h"

#include <QGuiApplication>
#include <QWindow>
// The toolkit drops a blocked window's keys before any public hook sees them (Qt 6.4); its
// window-system event handler is the one place where they can still be sent on.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qwindowsysteminterface_p.h>

namespace fw {

class ModalKeyRouting::Router final : public QWindowSystemEventHandler
{
public:
    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override
    {
        if (event->type == QWindowSystemInterfacePrivate::Key) {
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): the type says so.
            auto* key = static_cast<QWindowSystemInterfacePrivate::KeyEvent*>(event);
            // The toolkit names the blocked window itself as the one that blocks it; the modal
            // window on top is the one the user works with.
            QWindow* modal = QGuiApplication::modalWindow();
            if (key->window != nullptr && modal != nullptr && key->window != modal &&
                QGuiApplicationPrivate::instance()->isWindowBlocked(key->window)) {
                key->window = modal;
            }
        }
        return QWindowSystemEventHandler::sendEvent(event);
    }
};

ModalKeyRouting::ModalKeyRouting() : m_router(std::make_unique<Router>())
{
    QWindowSystemInterfacePrivate::installWindowSystemEventHandler(m_router.get());
}

ModalKeyRouting::~ModalKeyRouting()
{
    QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(m_router.get());
}

}  // namespace fw
