#include "startup/server_answers.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include <X11/Xauth.h>
#include <wayland-client.h>
#include <xcb/xcb.h>

namespace fw {

namespace {

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    [[nodiscard]] int get() const { return m_fd; }

private:
    int m_fd;
};

// Waits for anything from `fd`, the end of the connection included: a server that closes has
// answered too, and the library that connects next reports it.
bool answersWithin(int fd, std::chrono::milliseconds deadline)
{
    pollfd wanted{fd, POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&wanted, 1, static_cast<int>(deadline.count()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

// A local socket, "@name" in the abstract namespace; the first message, then the wait.
std::optional<bool> localServerAnswers(const std::string& socket, std::string_view greeting)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socket.empty() || socket.size() >= sizeof(address.sun_path)) {
        return std::nullopt;
    }
    std::copy(socket.begin(), socket.end(), static_cast<char*>(address.sun_path));
    if (socket.front() == '@') {
        address.sun_path[0] = '\0';
    }
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + socket.size() +
                                               (socket.front() == '@' ? 0 : 1));
    // Non-blocking: a server whose backlog is full has not answered either.
    const Descriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (fd.get() < 0) {
        return std::nullopt;
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own cast
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        return errno == EAGAIN ? std::optional<bool>(false) : std::nullopt;
    }
    if (::send(fd.get(), greeting.data(), greeting.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(greeting.size())) {
        return std::nullopt;
    }
    return answersWithin(fd.get(), AnswerDeadline);
}

// The value of `key` in a D-Bus address's first entry, its %-escapes undone.
std::optional<std::string> addressValue(std::string_view entry, std::string_view key)
{
    const auto colon = entry.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = entry.substr(colon + 1);
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string_view pair = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        if (!pair.starts_with(key) || pair.size() <= key.size() || pair[key.size()] != '=') {
            continue;
        }
        std::string value;
        const std::string_view escaped = pair.substr(key.size() + 1);
        for (std::size_t i = 0; i < escaped.size(); ++i) {
            if (escaped[i] == '%' && i + 2 < escaped.size()) {
                value += static_cast<char>(
                    std::strtol(std::string(escaped.substr(i + 1, 2)).c_str(), nullptr, 16));
                i += 2;
            } else {
                value += escaped[i];
            }
        }
        return value;
    }
    return std::nullopt;
}

}  // namespace

std::optional<bool> sessionBusAnswers(const std::string& address)
{
    const std::string_view entry = std::string_view(address).substr(0, address.find(';'));
    std::string socket;
    if (!entry.starts_with("unix:")) {
        return std::nullopt;
    }
    if (const auto path = addressValue(entry, "path")) {
        socket = *path;
    } else if (const auto abstract = addressValue(entry, "abstract")) {
        socket = "@" + *abstract;
    } else {
        return std::nullopt;
    }
    // The first words of the bus's authentication, the user id's digits in hex, which a bus
    // answers at once.
    std::string greeting("\0AUTH EXTERNAL ", 15);
    constexpr std::string_view hex = "0123456789abcdef";
    constexpr unsigned nibble = 4;
    constexpr unsigned low = 0xf;
    for (const char digit : std::to_string(::getuid())) {
        const auto byte = static_cast<unsigned char>(digit);
        greeting += hex[byte >> nibble];
        greeting += hex[byte & low];
    }
    greeting += "\r\n";
    return localServerAnswers(socket, greeting);
}

std::optional<bool> x11ServerAnswers(const std::string& display)
{
    char* host = nullptr;
    int number = 0;
    if (xcb_parse_display(display.c_str(), &host, &number, nullptr) == 0) {
        return std::nullopt;
    }
    const std::unique_ptr<char, decltype(&std::free)> hostName(host, &std::free);
    if (host != nullptr && *host != '\0' && std::string_view(host) != "unix") {
        return std::nullopt;
    }
    // The connection set-up of the core protocol, 11.0, with the user's cookie for the display
    // where there is one, as the toolkit will send it: a server answers with its set-up.
    std::string setup("l\0\x0b\0\0\0", 6);
    std::string name;
    std::string data;
    const std::string numberText = std::to_string(number);
    std::array<char, 256> localHost{};
    static_cast<void>(::gethostname(localHost.data(), localHost.size() - 1));
    std::string cookie = "MIT-MAGIC-COOKIE-1";
    std::array<char*, 1> types{cookie.data()};
    const std::array<int, 1> lengths{static_cast<int>(cookie.size())};
    if (Xauth* auth = XauGetBestAuthByAddr(
            FamilyLocal, static_cast<unsigned short>(std::strlen(localHost.data())),
            localHost.data(), static_cast<unsigned short>(numberText.size()), numberText.c_str(), 1,
            types.data(), lengths.data())) {
        name.assign(auth->name, auth->name_length);
        data.assign(auth->data, auth->data_length);
        XauDisposeAuth(auth);
    }
    const auto put16 = [&setup](std::size_t value) {
        setup += static_cast<char>(value & 0xffU);
        setup += static_cast<char>((value >> 8U) & 0xffU);
    };
    put16(name.size());
    put16(data.size());
    setup.append(2, '\0');
    const auto padded = [](std::string text) {
        text.append((4 - text.size() % 4) % 4, '\0');
        return text;
    };
    setup += padded(name) + padded(data);
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    // The server listens in the abstract namespace too, and xcb tries that first.
    if (const auto abstract = localServerAnswers("@" + path, setup)) {
        return abstract;
    }
    return localServerAnswers(path, setup);
}

std::optional<bool> waylandCompositorAnswers(const std::string& display)
{
    // Named as the library names it, which otherwise complains on stderr of a runtime directory
    // it is not given, before the toolkit does the same.
    std::string socket = display;
    if (!socket.starts_with('/')) {
        const char* runtime =
            std::getenv("XDG_RUNTIME_DIR");  // NOLINT(concurrency-mt-unsafe): no threads yet
        if (runtime == nullptr || *runtime == '\0') {
            return std::nullopt;
        }
        socket = std::string(runtime) + "/" + socket;
    }
    wl_display* connection = wl_display_connect(socket.c_str());
    if (connection == nullptr) {
        return std::nullopt;
    }
    const std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> owned(
        connection, &wl_display_disconnect);
    // Answered when the compositor's reply to a sync has come; a compositor that closes the
    // connection or sends what the library cannot read has not answered either.
    bool done = false;
    static constexpr wl_callback_listener listener{
        [](void* data, wl_callback* /*callback*/, std::uint32_t /*serial*/) {
            *static_cast<bool*>(data) = true;
        }};
    wl_callback* sync = wl_display_sync(connection);
    if (sync != nullptr) {
        wl_callback_add_listener(sync, &listener, &done);
    }
    const bool answered = sync != nullptr && wl_display_flush(connection) >= 0 &&
                          answersWithin(wl_display_get_fd(connection), AnswerDeadline) &&
                          wl_display_dispatch(connection) >= 0 && done;
    if (sync != nullptr) {
        wl_callback_destroy(sync);
    }
    return answered;
}

}  // namespace fw
