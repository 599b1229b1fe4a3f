#include "platform/platform.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "platform/early_start.h"
#include "platform/generic_platform.h"
#include "platform/wayland/wayland_log.h"
#include "platform/wayland/wayland_platform.h"
#include "platform/x11/x11_platform.h"

namespace fw {

namespace {

Platform* chosen()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr ? app->findChild<Platform*>(QString(), Qt::FindDirectChildrenOnly)
                          : nullptr;
}

std::unique_ptr<Platform> make(std::unique_ptr<EarlyStart> early)
{
    const QString name = QGuiApplication::platformName();
    // Other platforms may speak X11 too (the offscreen one does, for its own drawing), without
    // showing anything on an X screen: the toolkit's name for the platform decides.
    if (name == QLatin1String("xcb")) {
        if (auto x11 = X11Platform::make(early != nullptr ? std::move(early->x11) : nullptr)) {
            return x11;
        }
    }
    if (name.startsWith(QLatin1String("wayland"))) {
        return std::make_unique<WaylandPlatform>();
    }
    return std::make_unique<GenericPlatform>();
}

}  // namespace

Platform::Platform() = default;
Platform::~Platform() = default;

std::unique_ptr<EarlyStart> Platform::prepare(std::span<const std::string> toolkitArgs)
{
    // Wayland's client library writes to stderr on its own, before and after the toolkit knows it
    // runs there; from here on its lines go through the toolkit's message handler.
    routeWaylandLogThroughToolkit();
    auto early = std::make_unique<EarlyStart>();
    early->x11 = X11StartupProbe::startIfLikely(toolkitArgs);
    return early;
}

Platform& Platform::choose(std::unique_ptr<EarlyStart> early)
{
    if (Platform* existing = chosen()) {
        return *existing;
    }
    // The application object owns it, and it goes before the toolkit's own parts are taken down.
    Platform* platform = make(std::move(early)).release();
    platform->setParent(QCoreApplication::instance());
    return *platform;
}

Platform& Platform::current()
{
    Platform* existing = chosen();
    return existing != nullptr ? *existing : choose(nullptr);
}

}  // namespace fw
