#include "startup/start_guard.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <xcb/xcb.h>
#include <QGuiApplication>

#include "fw/start_checks.h"

namespace fw {

namespace {

// The value of the toolkit option `name` as it was handed on, if given.
std::string toolkitOption(const StartupOptions& options, std::string_view name)
{
    const auto& args = options.toolkitArgs;
    const auto found = std::find(args.begin(), args.end(), "-" + std::string(name));
    return found != args.end() && found + 1 != args.end() ? *(found + 1) : std::string();
}

// The toolkit names the platform it tried in its own messages; the last one named is the one
// that failed last.
std::string platformTried(const std::vector<QString>& texts, const StartupOptions& options)
{
    static const QLatin1String marker("Qt platform plugin \"");
    std::string platform;
    for (const QString& text : texts) {
        if (const auto at = text.indexOf(marker); at >= 0) {
            const auto from = at + marker.size();
            platform = text.mid(from, text.indexOf(QLatin1Char('"'), from) - from).toStdString();
        }
    }
    if (platform.empty()) {
        platform = toolkitOption(options, "platform");
    }
    if (platform.empty()) {
        platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("xcb")).toStdString();
    }
    return platform;
}

std::string displayTried(const std::string& platform, const StartupOptions& options)
{
    if (platform == "xcb") {
        const std::string given = toolkitOption(options, "display");
        return given.empty() ? qEnvironmentVariable("DISPLAY").toStdString() : given;
    }
    if (platform == "wayland") {
        return qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0")).toStdString();
    }
    return {};
}

bool x11ConnectionLost()
{
    const auto* x11 = qGuiApp != nullptr
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    return x11 != nullptr && x11->connection() != nullptr &&
           xcb_connection_has_error(x11->connection()) != 0;
}

// Whether a connection of this process to the local X server of `display` was closed at the
// server's end: while the toolkit starts, its connection is not reachable through its interfaces,
// and what it says then are the symptoms.
bool x11SocketClosed(const std::string& display)
{
    char* host = nullptr;
    int number = 0;
    if (xcb_parse_display(display.c_str(), &host, &number, nullptr) == 0) {
        return false;
    }
    std::free(host);  // NOLINT(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory): xcb's
    const std::string server = "/tmp/.X11-unix/X" + std::to_string(number);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const int fd = static_cast<int>(std::strtol(entry.path().filename().c_str(), nullptr, 10));
        sockaddr_un peer{};
        socklen_t length = sizeof peer;
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's cast
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0 ||
            peer.sun_family != AF_UNIX || length <= offsetof(sockaddr_un, sun_path)) {
            continue;
        }
        // An abstract name starts with a zero byte.
        std::string name(static_cast<const char*>(peer.sun_path),
                         length - offsetof(sockaddr_un, sun_path));
        name.erase(0, name.find_first_not_of('\0'));
        name.erase(name.find_last_not_of('\0') + 1);
        if (name != server) {
            continue;
        }
        // Closed at the far end, whatever is still unread.
        pollfd closed{fd, POLLRDHUP, 0};
        if (::poll(&closed, 1, 0) > 0 && (closed.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0) {
            return true;
        }
    }
    return false;
}

bool connectionBroke(const QString& text)
{
    return text.startsWith(QLatin1String("The X11 connection broke")) ||
           text.startsWith(QLatin1String("The Wayland connection broke")) ||
           text.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

bool anyContains(const std::vector<QString>& texts, const char* what)
{
    return std::any_of(texts.begin(), texts.end(),
                       [&](const QString& t) { return t.contains(QLatin1String(what)); });
}

}  // namespace

StartGuard::StartGuard(std::string program, const StartupOptions& options, Translate tr)
    : m_program(std::move(program)),
      m_options(options),
      m_tr(std::move(tr)),
      m_previous(qInstallMessageHandler(&StartGuard::handle))
{
    active() = this;
}

StartGuard::~StartGuard()
{
    qInstallMessageHandler(m_previous);
    active() = nullptr;
    // A server lost while the toolkit started leaves only its symptoms in the held lines (an
    // extension not present, a bad atom), and the run could not go on.
    if (x11ConnectionLost()) {
        end({StartFailure::Cause::Lost, "xcb", displayTried("xcb", m_options), ""});
    }
    for (const Held& h : m_held) {
        // A message of no category must stay one, or the usual handler writes an empty one.
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         h.category.isNull() ? nullptr : h.category.constData());
        if (m_previous != nullptr) {
            m_previous(h.type, context, h.text);
        } else {
            qt_message_output(h.type, context, h.text);
        }
    }
}

StartGuard*& StartGuard::active() noexcept
{
    // The toolkit's message handler is a plain function: it finds its guard here.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): see above
    static StartGuard* guard = nullptr;
    return guard;
}

void StartGuard::handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    StartGuard* self = active();
    if (self == nullptr) {
        qt_message_output(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        self->m_held.push_back({type, QByteArray(context.category), text});
    }
    // The toolkit ends the process itself right after saying that its connection broke, and
    // what it held back would be lost with it.
    if (type == QtFatalMsg || connectionBroke(text)) {
        self->fail();
    }
}

void StartGuard::fail() const
{
    std::vector<QString> texts;
    texts.reserve(m_held.size());
    for (const Held& h : m_held) {
        texts.push_back(h.text);
    }
    StartFailure failure;
    failure.platform = platformTried(texts, m_options);
    failure.display = displayTried(failure.platform, m_options);
    // In a Wayland session the toolkit tries Wayland first, and says so when it has no plugin.
    failure.noWaylandPlugin = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                              anyContains(texts, "Could not find the Qt platform plugin \"wayland");
    if (failure.platform == "xcb" && x11SocketClosed(failure.display)) {
        failure.cause = StartFailure::Cause::Lost;
    } else if (const auto broke = std::find_if(texts.begin(), texts.end(), connectionBroke);
               broke != texts.end()) {
        // The message names the platform whose connection it was.
        failure.cause = StartFailure::Cause::Lost;
        failure.platform = broke->contains(QLatin1String("X11")) ? "xcb" : "wayland";
        failure.display = displayTried(failure.platform, m_options);
    } else if (anyContains(texts, "could not connect to display") ||
               anyContains(texts, "Failed to create wl_display")) {
        failure.cause = StartFailure::Cause::NoConnection;
    } else if (anyContains(texts, "Could not find the Qt platform plugin")) {
        failure.cause = StartFailure::Cause::NoPlugin;
    } else {
        // The toolkit's last word only says to reinstall; the first held one says what failed.
        const auto first = std::find_if(texts.begin(), texts.end(), [](const QString& t) {
            return !t.contains(QLatin1String("Qt platform plugin"));
        });
        if (first != texts.end()) {
            failure.detail = first->section(QLatin1Char('\n'), 0, 0).trimmed().toStdString();
        }
    }
    end(failure);
}

void StartGuard::end(const StartFailure& failure) const
{
    std::fprintf(stderr, "%s: %s\n", m_program.c_str(), cannotStartLine(failure, m_tr).c_str());
    std::fflush(stderr);
    std::_Exit(ExitCannotStart);
}

}  // namespace fw
