#include "startup/start_environment.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include "fw/start_checks.h"
#include "fw/startup_options.h"
#include "platform/platform.h"
#include "startup/server_answers.h"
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

// The soft limit, nullopt when unlimited or unknown.
std::optional<std::uint64_t> softLimit(int resource)
{
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(limit.rlim_cur);
}

// What the C library gives a new thread, the toolkit's included.
std::uint64_t threadStackSize()
{
    constexpr std::uint64_t usual = std::uint64_t{8} << 20U;
    pthread_attr_t attr;
    if (::pthread_getattr_default_np(&attr) != 0) {
        return usual;
    }
    std::size_t size = 0;
    const bool known = ::pthread_attr_getstacksize(&attr, &size) == 0;
    ::pthread_attr_destroy(&attr);
    return known ? size : usual;
}

std::optional<std::string> memoryShortage(double scale, const Translate& tr)
{
    const MemoryNeeds needs = memoryNeeded(scale, QThread::idealThreadCount(), threadStackSize());
    if (auto line = addressSpaceShortage(softLimit(RLIMIT_AS), needs.addressSpace, tr)) {
        return line;
    }
    return dataShortage(softLimit(RLIMIT_DATA), needs.data, tr);
}

// Processes and threads of the real user, which RLIMIT_NPROC counts, from /proc.
std::int64_t userTasks(uid_t user)
{
    std::int64_t tasks = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::ifstream status(entry.path() / "status");
        bool theirs = false;
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("Uid:")) {
                theirs = std::stoul(line.substr(4)) == user;
            } else if (line.starts_with("Threads:")) {
                tasks += theirs ? std::stol(line.substr(8)) : 0;
                break;
            }
        }
    }
    return std::max<std::int64_t>(tasks, 1);
}

std::optional<std::string> ensureThreads(const Translate& tr)
{
    const auto limit = softLimit(RLIMIT_NPROC);
    // The limit does not bind the superuser.
    const uid_t user = ::getuid();
    if (!limit || user == 0) {
        return std::nullopt;
    }
    const auto allowed = static_cast<std::int64_t>(*limit);
    const int processors = QThread::idealThreadCount();
    // Every task of the system, as the scheduler counts them ("running/total" in /proc/loadavg),
    // is a bound on the user's: the usual limit leaves room for all of them, and then no process
    // needs reading.
    std::ifstream load("/proc/loadavg");
    std::string lastMinute;
    std::string lastFive;
    std::string lastFifteen;
    std::string field;
    load >> lastMinute >> lastFive >> lastFifteen >> field;
    const auto slash = field.find('/');
    if (slash != std::string::npos &&
        !threadShortage(allowed, std::stoll(field.substr(slash + 1)), processors)) {
        return std::nullopt;
    }
    return threadShortage(allowed, userTasks(user), processors, tr);
}

std::optional<std::string_view> variable(const char* name)
{
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): no threads yet
    return value != nullptr ? std::optional<std::string_view>(value) : std::nullopt;
}

}  // namespace

namespace {

void say(const std::string& program, const std::string& line)
{
    std::fprintf(stderr, "%s: %s\n", program.c_str(), line.c_str());
}

std::string toolkitOption(std::span<const std::string> args, std::string_view name)
{
    const auto found = std::find(args.begin(), args.end(), "-" + std::string(name));
    return found != args.end() && found + 1 != args.end() ? *(found + 1) : std::string();
}

std::string variableOr(const char* name, std::string_view otherwise)
{
    const auto value = variable(name);
    return std::string(value && !value->empty() ? *value : otherwise);
}

// The accessibility bridge connects to the bus as the toolkit starts, and would wait for good.
void ensureBusAnswers(const std::string& program)
{
    if (!sessionBusAdvertised()) {
        return;
    }
    const std::string address = variableOr(
        "DBUS_SESSION_BUS_ADDRESS", "unix:path=" + variableOr("XDG_RUNTIME_DIR", "") + "/bus");
    if (sessionBusAnswers(address) == false) {
        // NOLINTNEXTLINE(concurrency-mt-unsafe): no threads yet
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        say(program, "the session bus does not answer: running without accessibility");
    }
}

// The toolkit tries Wayland first where the environment names a Wayland session, and X11 after
// it unless a platform is given; it waits for good on a server that does not answer.
std::optional<StartRefusal> ensureDisplayAnswers(const std::string& program,
                                                 std::span<const std::string> toolkitArgs)
{
    std::string platform = toolkitOption(toolkitArgs, "platform");
    const bool given = !platform.empty() || !variableOr("QT_QPA_PLATFORM", "").empty();
    if (platform.empty()) {
        platform = variableOr("QT_QPA_PLATFORM", "");
    }
    const bool waylandSession =
        variable("WAYLAND_DISPLAY") || variableOr("XDG_SESSION_TYPE", "") == "wayland";
    const bool waylandFirst = given ? platform.starts_with("wayland") : waylandSession;
    const bool x11After = !given || platform == "xcb" || platform.ends_with(";xcb");
    std::string x11 = toolkitOption(toolkitArgs, "display");
    if (x11.empty()) {
        x11 = variableOr("DISPLAY", "");
    }
    if (waylandFirst) {
        const std::string wayland = variableOr("WAYLAND_DISPLAY", "wayland-0");
        if (waylandCompositorAnswers(wayland) != false) {
            return std::nullopt;
        }
        if (!x11After || x11.empty()) {
            return StartRefusal{ExitCannotStart,
                                "the wayland display " + wayland + " does not answer"};
        }
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);  // NOLINT(concurrency-mt-unsafe): no threads yet
        say(program, "the wayland display " + wayland + " does not answer: running on X11");
    } else if (!x11After) {
        return std::nullopt;
    }
    if (!x11.empty() && x11ServerAnswers(x11) == false) {
        return StartRefusal{ExitCannotStart, "the X server of display " + x11 + " does not answer"};
    }
    return std::nullopt;
}

}  // namespace

std::optional<StartRefusal> prepareToStart(const std::string& program,
                                           std::span<const std::string> toolkitArgs,
                                           const Translate& tr)
{
    openStandardDescriptors();
    if (auto line =
            scaleSettingError(variable("QT_SCALE_FACTOR"), variable("QT_SCREEN_SCALE_FACTORS"), tr)) {
        return StartRefusal{ExitUsage, std::move(*line)};
    }
    if (auto line = fontDpiSettingError(variable("QT_FONT_DPI"), tr)) {
        return StartRefusal{ExitUsage, std::move(*line)};
    }
    if (auto line = ensureDescriptors(tr)) {
        return StartRefusal{ExitCannotStart, std::move(*line)};
    }
    if (auto line = stackShortage(softLimit(RLIMIT_STACK), tr)) {
        return StartRefusal{ExitCannotStart, std::move(*line)};
    }
    // What the toolkit's start needs; the scale it runs at is known once it has started.
    if (auto line = memoryShortage(1.0, tr)) {
        return StartRefusal{ExitCannotStart, std::move(*line)};
    }
    if (auto line = ensureThreads(tr)) {
        return StartRefusal{ExitCannotStart, std::move(*line)};
    }
    refuseBusAutolaunch();
    ensureBusAnswers(program);
    return ensureDisplayAnswers(program, toolkitArgs);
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
    qreal scale = 1;
    for (const QScreen* each : QGuiApplication::screens()) {
        if (each->devicePixelRatio() != 1) {
            scale = each->devicePixelRatio();
        }
    }
    if (auto line = memoryShortage(scale, tr)) {
        return StartRefusal{ExitCannotStart, std::move(*line)};
    }
    return std::nullopt;
}

}  // namespace fw
