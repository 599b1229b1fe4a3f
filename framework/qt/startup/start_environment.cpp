#include "startup/start_environment.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string_view>
#include <system_error>

#include <QGuiApplication>
#include <QScreen>

#include "fw/start_checks.h"
#include "fw/startup_options.h"
#include "platform/platform.h"
#include "startup/session_bus.h"

namespace fw {

namespace {

// A descriptor opened later must not become standard output or error: a library's warning
// would then go into the X connection.
void openStandardDescriptors()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            // The lowest free descriptor is this one; it stays open for the whole run.
            // NOLINTNEXTLINE(android-cloexec-open): a standard descriptor, for every program run
            static_cast<void>(::open("/dev/null", O_RDWR));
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
std::optional<std::string> ensureDescriptors(const Translate& tr)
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
    return descriptorShortage(static_cast<std::int64_t>(limit.rlim_cur), openDescriptors(), tr);
}

std::optional<std::string> ensureAddressSpace(const Translate& tr)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return addressSpaceShortage(std::nullopt, tr);
    }
    return addressSpaceShortage(static_cast<std::uint64_t>(limit.rlim_cur), tr);
}

std::optional<std::string_view> variable(const char* name)
{
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): no threads yet
    return value != nullptr ? std::optional<std::string_view>(value) : std::nullopt;
}

}  // namespace

std::optional<StartRefusal> prepareToStart(const Translate& tr)
{
    openStandardDescriptors();
    if (auto line = scaleSettingError(variable("QT_SCALE_FACTOR"),
                                      variable("QT_SCREEN_SCALE_FACTORS"), tr)) {
        return StartRefusal{ExitUsage, std::move(*line)};
    }
    if (auto line = ensureDescriptors(tr)) {
        return StartRefusal{ExitCannotStart, std::move(*line)};
    }
    if (auto line = ensureAddressSpace(tr)) {
        return StartRefusal{ExitCannotStart, std::move(*line)};
    }
    refuseBusAutolaunch();
    return std::nullopt;
}

std::optional<StartRefusal> checkScreen(const Translate& tr)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return std::nullopt;
    }
    if (auto line =
            screenColourShortage(screen->depth(), Platform::current().trueColourScreen(), tr)) {
        return StartRefusal{ExitCannotStart, std::move(*line)};
    }
    return std::nullopt;
}

}  // namespace fw
