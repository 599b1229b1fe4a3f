// The Wayland client library, opened only where the toolkit may run on Wayland, so that an X11
// run never loads it. The toolkit's Wayland plugin links the same library, so both share one
// copy of it and its log handler.
#pragma once

#include <wayland-client-core.h>

#include <cstdarg>
#include <cstdint>
#include <memory>

namespace fw {

class WaylandClient
{
public:
    // Empty where the library is not installed: then the toolkit cannot run on Wayland either.
    [[nodiscard]] static std::unique_ptr<WaylandClient> open();

    WaylandClient(const WaylandClient&) = delete;
    WaylandClient& operator=(const WaylandClient&) = delete;
    WaylandClient(WaylandClient&&) = delete;
    WaylandClient& operator=(WaylandClient&&) = delete;
    // The library stays loaded: the log handler set through it must outlive this.
    ~WaylandClient() = default;

    using LogHandler = void (*)(const char* format, va_list args);

    void (*setLogHandler)(LogHandler handler) = nullptr;
    wl_display* (*connect)(const char* name) = nullptr;
    void (*disconnect)(wl_display* display) = nullptr;
    int (*roundtrip)(wl_display* display) = nullptr;
    int (*flush)(wl_display* display) = nullptr;
    int (*dispatch)(wl_display* display) = nullptr;
    int (*fd)(wl_display* display) = nullptr;
    wl_proxy* (*marshalFlags)(wl_proxy* proxy, std::uint32_t opcode, const wl_interface* interface,
                              std::uint32_t version, std::uint32_t flags, ...) = nullptr;
    int (*addListener)(wl_proxy* proxy, void (**implementation)(), void* data) = nullptr;
    void (*destroy)(wl_proxy* proxy) = nullptr;
    std::uint32_t (*version)(wl_proxy* proxy) = nullptr;
    const wl_interface* registryInterface = nullptr;
    const wl_interface* callbackInterface = nullptr;

private:
    WaylandClient() = default;
};

}  // namespace fw
