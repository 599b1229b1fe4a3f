#include "startup/session_bus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace fw {

namespace {

// An address of a kind no transport knows: libdbus fails on it at once.
constexpr std::string_view Refused = "disabled:";

}  // namespace

bool sessionBusAdvertised()
{
    // Read before any thread starts, and after only by the main thread.
    // NOLINTNEXTLINE(concurrency-mt-unsafe): see above
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        address != nullptr && *address != '\0') {
        return address != Refused;
    }
    const char* runtime =
        std::getenv("XDG_RUNTIME_DIR");  // NOLINT(concurrency-mt-unsafe): see above
    if (runtime == nullptr || *runtime == '\0') {
        return false;
    }
    const std::string socket = std::string(runtime) + "/bus";
    struct stat st
    {};
    return ::stat(socket.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::getuid();
}

void refuseBusAutolaunch()
{
    if (!sessionBusAdvertised()) {
        // NOLINTNEXTLINE(concurrency-mt-unsafe): no other thread runs yet
        ::setenv("DBUS_SESSION_BUS_ADDRESS", Refused.data(), 0);
    }
}

}  // namespace fw
