#include "platform/wayland/wayland_client.h"

#include <dlfcn.h>

namespace fw {

namespace {

template <typename T>
bool resolve(void* library, const char* name, T& to)
{
    // The library's own declarations give each symbol's type.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): dlsym gives an address only
    to = reinterpret_cast<T>(::dlsym(library, name));
    return to != nullptr;
}

}  // namespace

std::unique_ptr<WaylandClient> WaylandClient::open()
{
    // Never closed: the toolkit's plugin uses the same copy for the rest of the run.
    void* library = ::dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return nullptr;
    }
    std::unique_ptr<WaylandClient> client(new WaylandClient);
    const bool complete = resolve(library, "wl_log_set_handler_client", client->setLogHandler) &&
                          resolve(library, "wl_display_connect", client->connect) &&
                          resolve(library, "wl_display_disconnect", client->disconnect) &&
                          resolve(library, "wl_display_roundtrip", client->roundtrip) &&
                          resolve(library, "wl_display_flush", client->flush) &&
                          resolve(library, "wl_display_dispatch", client->dispatch) &&
                          resolve(library, "wl_display_get_fd", client->fd) &&
                          resolve(library, "wl_proxy_marshal_flags", client->marshalFlags) &&
                          resolve(library, "wl_proxy_add_listener", client->addListener) &&
                          resolve(library, "wl_proxy_destroy", client->destroy) &&
                          resolve(library, "wl_proxy_get_version", client->version) &&
                          resolve(library, "wl_registry_interface", client->registryInterface) &&
                          resolve(library, "wl_callback_interface", client->callbackInterface);
    return complete ? std::move(client) : nullptr;
}

}  // namespace fw
