#include "platform/wayland/server_decorations.h"

#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <wayland-client-protocol.h>

#include "platform/wayland/wayland_client.h"

namespace fw {

namespace {

void noteGlobal(void* data, wl_registry* /*registry*/, std::uint32_t /*name*/,
                const char* interface, std::uint32_t /*version*/)
{
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
        *static_cast<bool*>(data) = true;
    }
}

void ignoreRemoval(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/)
{}

// The toolkit connects again and reports what fails; the question's own failures say nothing.
void ignoreLine(const char* /*format*/, va_list /*args*/)
{}

bool variableSet(const char* name)
{
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): no threads yet
    return value != nullptr && *value != '\0';
}

// The protocol's inline wrappers, spelt out through the library opened at run time.
bool compositorDecorates(const WaylandClient& client)
{
    client.setLogHandler(&ignoreLine);
    wl_display* display = client.connect(nullptr);
    if (display == nullptr) {
        return false;
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): a display is a proxy
    auto* displayProxy = reinterpret_cast<wl_proxy*>(display);
    wl_proxy* registry =
        client.marshalFlags(displayProxy, WL_DISPLAY_GET_REGISTRY, client.registryInterface,
                            client.version(displayProxy), 0, nullptr);
    bool decorates = false;
    if (registry != nullptr) {
        // Lives until the registry is destroyed below.
        wl_registry_listener listener{&noteGlobal, &ignoreRemoval};
        // The library takes any listener as an array of functions, as its own wrappers pass it.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): see above
        auto* functions = reinterpret_cast<void (**)()>(&listener);
        client.addListener(registry, functions, &decorates);
        if (client.roundtrip(display) < 0) {
            decorates = false;
        }
        client.destroy(registry);
    }
    client.disconnect(display);
    return decorates;
}

}  // namespace

void leaveDecorationsToCompositor(const WaylandClient& client)
{
    // Qt 6.4's Wayland plugin loads its GPU buffer integration (EGL, Mesa's rasteriser and LLVM)
    // at the first window only to learn whether it may draw decorations, though a widget window
    // draws through shared memory. Where the compositor draws them (xdg-decoration), the toolkit
    // is told not to, and loads none of it. A setting of the user's own is left as it is; a
    // socket handed over in WAYLAND_SOCKET serves one connection, the toolkit's.
    if (variableSet("QT_WAYLAND_DISABLE_WINDOWDECORATION") ||
        variableSet("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION") || variableSet("WAYLAND_SOCKET")) {
        return;
    }
    if (compositorDecorates(client)) {
        // NOLINTNEXTLINE(concurrency-mt-unsafe): no other thread runs yet
        ::setenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1", 0);
    }
}

}  // namespace fw
