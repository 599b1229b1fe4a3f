#include "platform/platform.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include <QCoreApplication>
#include <QGuiApplication>

#include "platform/early_start.h"
#include "platform/generic_platform.h"
#include "platform/wayland/server_decorations.h"
#include "platform/wayland/wayland_client.h"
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

// Where the toolkit tries Wayland: a platform named on the command line, else in
// QT_QPA_PLATFORM, decides; without one, Qt 6.4 tries Wayland before X11 where the environment
// names a Wayland display or session.
bool toolkitMayUseWayland(std::span<const std::string> args)
{
    const auto named = std::find(args.begin(), args.end(), "-platform");
    if (named != args.end()) {
        return named + 1 != args.end() && named[1].find("wayland") != std::string::npos;
    }
    // NOLINTBEGIN(concurrency-mt-unsafe): no other thread runs yet
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const char* session = std::getenv("XDG_SESSION_TYPE");
    // NOLINTEND(concurrency-mt-unsafe)
    if (platform != nullptr && *platform != '\0') {
        return std::string_view(platform).find("wayland") != std::string_view::npos;
    }
    return (display != nullptr && *display != '\0') ||
           (session != nullptr && std::string_view(session) == "wayland");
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
    auto early = std::make_unique<EarlyStart>();
    early->x11 = X11StartupProbe::startIfLikely(toolkitArgs);
    // A plain X11 start never loads the Wayland client library.
    if (early->x11 == nullptr && toolkitMayUseWayland(toolkitArgs)) {
        if (const auto wayland = WaylandClient::open()) {
            leaveDecorationsToCompositor(*wayland);
            // The library writes to stderr on its own, before and after the toolkit knows it
            // runs there; from here on its lines go through the toolkit's message handler.
            routeWaylandLogThroughToolkit(*wayland);
        }
    }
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
