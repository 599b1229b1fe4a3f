/*
 * Talks to sway over one Unix socket that stays open for the object's life. The constructor
 * connects; each later call writes a framed request, then blocks until the whole reply is read and
 * parsed as JSON. The public calls all go through request(), which consumes exactly one reply per
 * request, so the stream stands at a message boundary when the next call begins. Socket failures
 * and refused commands both surface as Error.
 */
#include "sway_ipc.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "xt/wait.h"

namespace xt::detail {

namespace {

// The i3 protocol's header: a magic string, then the payload's length and the message's type in
// the host's byte order.
constexpr std::string_view magic = "i3-ipc";
// 6 + 2 * 4 = 14 bytes: the length sits at offset 6 and the type at offset 10.
constexpr std::size_t headerSize = magic.size() + 2 * sizeof(std::uint32_t);

enum : std::uint32_t
{
    RunCommand = 0,
    GetOutputs = 3,
    GetTree = 4,
    GetSeats = 101,
};

// A stream socket may take fewer bytes than offered, so each pass goes on from where the last
// stopped; a call interrupted by a signal is repeated.
void writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            throw Error(std::string("sway IPC: write: ") + std::strerror(errno));
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// Returns only with all `size` bytes. A read of 0 means the peer has closed, so a reply cut short
// throws instead of passing on partial data.
void readAll(int fd, char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::read(fd, data, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            throw Error("sway IPC: the connection ended");
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

}  // namespace

SwayIpc::SwayIpc(const std::filesystem::path& socket)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = socket.string();
    // An equal length is refused too, because the copy below includes the terminating NUL.
    if (path.size() >= sizeof address.sun_path) {
        throw Error("sway IPC: socket path too long: " + path);
    }
    std::memcpy(static_cast<char*>(address.sun_path), path.c_str(), path.size() + 1);
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0 ||
        ::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Taken before close, which may change errno. The descriptor is closed by hand since the
        // destructor does not run when a constructor throws.
        const std::string why = std::strerror(errno);
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        throw Error("sway IPC: cannot connect to " + path + ": " + why);
    }
}

SwayIpc::~SwayIpc()
{
    ::close(m_fd);
}

nlohmann::json SwayIpc::request(std::uint32_t type, const std::string& payload) const
{
    std::array<char, headerSize> header{};
    const auto length = static_cast<std::uint32_t>(payload.size());
    std::memcpy(header.data(), magic.data(), magic.size());
    std::memcpy(header.data() + magic.size(), &length, sizeof length);
    std::memcpy(header.data() + magic.size() + sizeof length, &type, sizeof type);
    writeAll(m_fd, header.data(), header.size());
    writeAll(m_fd, payload.data(), payload.size());

    // The reply's header overwrites the request's in the same buffer; its length field then sizes
    // the body.
    readAll(m_fd, header.data(), header.size());
    std::uint32_t replyLength = 0;
    std::memcpy(&replyLength, header.data() + magic.size(), sizeof replyLength);
    std::string reply(replyLength, '\0');
    readAll(m_fd, reply.data(), reply.size());
    return nlohmann::json::parse(reply);
}

void SwayIpc::command(const std::string& text) const
{
    const nlohmann::json results = request(RunCommand, text);
    // One text may hold several commands, and sway answers with a result for each; a result
    // without "success" counts as a failure.
    for (const auto& r : results) {
        if (!r.value("success", false)) {
            throw Error("sway refused '" + text + "': " + r.value("error", std::string("?")));
        }
    }
}

nlohmann::json SwayIpc::tree() const
{
    return request(GetTree, "");
}

nlohmann::json SwayIpc::outputs() const
{
    return request(GetOutputs, "");
}

nlohmann::json SwayIpc::seats() const
{
    return request(GetSeats, "");
}

}  // namespace xt::detail
