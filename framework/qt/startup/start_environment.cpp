#include "startup/start_environment.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string_view>
#include <system_error>

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QScreen>

#include "fw/start_checks.h"
#include "fw/startup_options.h"

namespace fw {

namespace {

// A descriptor opened later must not become standard output or error: a library's warning
// would then go into the X connection.
void openStandardDescriptors()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            // The lowest free descriptor is this one; it stays open for the whole run.
            static_cast<void>(::open("/dev/null", O_RDWR));  // NOLINT(android-cloexec-open)
        }
    }
}

std::int64_t openDescriptors()
{
    std::error_code error;
    const auto entries = std::distance(std::filesystem::directory_iterator("/proc/self/fd", error),
                                       std::filesystem::directory_iterator());
    // The listing counts the descriptor it is read through.
    return error ? STDERR_FILENO + 1 : std::max<std::int64_t>(entries - 1, 0);
}

// Desktops and init systems hand out a low soft limit and a high hard one, and expect a program
// that needs more to raise it; no further than select()'s limit, which some library may use.
std::optional<std::string> ensureDescriptors()
{
    constexpr rlim_t selectLimit = FD_SETSIZE;
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        return std::nullopt;
    }
    if (limit.rlim_cur < selectLimit && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = std::min(limit.rlim_max, selectLimit);
        static_cast<void>(::setrlimit(RLIMIT_NOFILE, &limit));
        static_cast<void>(::getrlimit(RLIMIT_NOFILE, &limit));
    }
    // A parent rarely leaves hundreds open, so the count is taken only where it can matter.
    if (limit.rlim_cur >= selectLimit) {
        return std::nullopt;
    }
    return descriptorShortage(static_cast<std::int64_t>(limit.rlim_cur), openDescriptors());
}

std::optional<std::string> ensureAddressSpace()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return addressSpaceShortage(std::nullopt);
    }
    return addressSpaceShortage(static_cast<std::uint64_t>(limit.rlim_cur));
}

std::optional<std::string_view> variable(const char* name)
{
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): no threads yet
    return value != nullptr ? std::optional<std::string_view>(value) : std::nullopt;
}

// Without a session bus libdbus would run dbus-launch, which starts a bus daemon and writes
// under the home directory; the accessibility bridge is the only one asking, and it does without.
// An address of a kind no transport knows makes libdbus fail at once. The bus libdbus finds on
// its own, $XDG_RUNTIME_DIR/bus, is left to it.
void refuseBusAutolaunch()
{
    if (variable("DBUS_SESSION_BUS_ADDRESS")) {
        return;
    }
    if (const auto runtime = variable("XDG_RUNTIME_DIR")) {
        const std::string socket = std::string(*runtime) + "/bus";
        struct stat st
        {};
        if (::stat(socket.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::getuid()) {
            return;
        }
    }
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);  // NOLINT(concurrency-mt-unsafe)
}

bool x11TrueColour()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return true;
    }
    // From the connection's setup: no round trip.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x11->connection())).data;
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem != 0;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem != 0;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == screen->root_visual) {
                return visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR;
            }
        }
    }
    return true;
}

}  // namespace

std::optional<StartRefusal> prepareToStart()
{
    openStandardDescriptors();
    if (auto line =
            scaleSettingError(variable("QT_SCALE_FACTOR"), variable("QT_SCREEN_SCALE_FACTORS"))) {
        return StartRefusal{ExitUsage, std::move(*line)};
    }
    if (auto line = ensureDescriptors()) {
        return StartRefusal{ExitCannotStart, std::move(*line)};
    }
    if (auto line = ensureAddressSpace()) {
        return StartRefusal{ExitCannotStart, std::move(*line)};
    }
    refuseBusAutolaunch();
    return std::nullopt;
}

std::optional<StartRefusal> checkScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return std::nullopt;
    }
    const bool trueColour =
        QGuiApplication::platformName() != QLatin1String("xcb") || x11TrueColour();
    if (auto line = screenColourShortage(screen->depth(), trueColour)) {
        return StartRefusal{ExitCannotStart, std::move(*line)};
    }
    return std::nullopt;
}

}  // namespace fw
