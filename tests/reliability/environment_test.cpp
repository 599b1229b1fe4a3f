// The real program started in surroundings that go against it: no session bus or one that never
// answers, a silent Wayland socket or X server, an X connection cut while starting, too few
// descriptors or threads, too little memory or stack, a senseless scale, a palette screen,
// output that cannot be written, a window destroyed or unmapped by another client, forged
// events and floods of unknown ones. Each ends within a bound, with a window or one true line,
// its exit code, and nothing started or written.
#include <fnmatch.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support.h"

namespace rel {
namespace {

using namespace std::chrono_literals;

// What the test does once the program runs; the program then has to end on its own.
enum class Action
{
    None,            // ends at start
    Close,           // the window manager's close request
    DialogAndClose,  // the dialog opened and cancelled, then the close request
    Destroy,         // another client destroys the main window
    DialogAndDestroy,
    DestroyDialog,       // another client destroys the dialog; then the window is used and closed
    UnmapMain,           // another client unmaps the main window; it has to come back to be closed
    UnmapDialog,         // the same for the dialog, which is then cancelled
    ForgeDestroy,        // another client sends a DestroyNotify for the main window, which stays
    ForgeDestroyDialog,  // the same for the dialog, which stays and is accepted: the fill is black
    UnknownMessages      // a flood of client messages of a type nobody knows, then the close
};

struct EnvironmentCase
{
    const char* name;
    std::vector<std::string> wrapper;  // run in front of the program, which follows as "$0"
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> set;  // "" as value: unset
    int depth = 24;
    Action action = Action::None;
    int exitCode = 0;
    const char* error = nullptr;  // the one line on stderr, as a shell pattern, or none at all
    bool startsAutolaunch = false;
    bool onTheBus = false;     // the session bus knows the program while it runs
    std::size_t cutAfter = 0;  // "{cutX}": the session's display, cut after this many bytes
    friend void PrintTo(const EnvironmentCase& c, std::ostream* os) { *os << c.name; }
};

// A display number without a server: no lock file and no socket.
std::string deadDisplay()
{
    for (int n = 260;; ++n) {
        const std::string number = std::to_string(n);
        if (!std::filesystem::exists("/tmp/.X" + number + "-lock") &&
            !std::filesystem::exists("/tmp/.X11-unix/X" + number)) {
            return ":" + number;
        }
    }
}

// A server that takes connections and never answers, as one stopped with SIGSTOP does: a socket
// that listens, and is never accepted from. "@name" is in the abstract namespace.
class SilentServer
{
public:
    explicit SilentServer(const std::string& name) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        name.copy(static_cast<char*>(address.sun_path), sizeof(address.sun_path) - 1);
        if (name.front() == '@') {
            address.sun_path[0] = '\0';
        }
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size() +
                                                   (name.front() == '@' ? 0 : 1));
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's cast
        if (::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
            ::listen(m_fd, SOMAXCONN) != 0) {
            ::close(m_fd);
            throw std::runtime_error("cannot listen on " + name);
        }
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer(SilentServer&&) = delete;
    SilentServer& operator=(SilentServer&&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    ~SilentServer() { ::close(m_fd); }
    [[nodiscard]] int fd() const { return m_fd; }

private:
    int m_fd;
};

// An X display whose every connection is forwarded to `server` until the server has sent `cut`
// bytes on it, and then closed: a server lost in the middle of a client's start, at the same
// point each time.
class CuttingProxy
{
public:
    CuttingProxy(const std::string& listenOn, std::string server, std::size_t cut)
        : m_listener(listenOn),
          m_thread([this, server = std::move(server), cut](const std::stop_token& stop) {
              run(stop, server, cut);
          })
    {}

private:
    static int connectTo(const std::string& path)
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(static_cast<char*>(address.sun_path), sizeof(address.sun_path) - 1);
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's cast
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    void run(const std::stop_token& stop, const std::string& server, std::size_t cut) const
    {
        struct Pair
        {
            int client;
            int server;
            std::size_t sent = 0;
        };
        std::vector<Pair> pairs;
        std::vector<pollfd> fds;
        std::array<char, 65536> buffer{};
        while (!stop.stop_requested()) {
            fds.assign({{m_listener.fd(), POLLIN, 0}});
            for (const Pair& p : pairs) {
                fds.push_back({p.client, POLLIN, 0});
                fds.push_back({p.server, POLLIN, 0});
            }
            if (::poll(fds.data(), fds.size(), 50) <= 0) {
                continue;
            }
            // A pair accepted now has no entry in fds until the next turn.
            const std::size_t polled = pairs.size();
            if ((fds[0].revents & POLLIN) != 0) {
                const int client = ::accept(m_listener.fd(), nullptr, nullptr);
                const int upstream = connectTo(server);
                pairs.push_back({client, upstream});
            }
            for (std::size_t i = 0; i < polled; ++i) {
                Pair& p = pairs[i];
                bool over = false;
                if ((fds[1 + 2 * i].revents & (POLLIN | POLLHUP)) != 0) {
                    const ssize_t n = ::read(p.client, buffer.data(), buffer.size());
                    over = n <= 0 || ::write(p.server, buffer.data(), std::size_t(n)) != n;
                }
                if (!over && (fds[2 + 2 * i].revents & (POLLIN | POLLHUP)) != 0) {
                    const ssize_t n = ::read(p.server, buffer.data(), buffer.size());
                    const std::size_t pass = n <= 0 ? 0 : std::min(std::size_t(n), cut - p.sent);
                    over = n <= 0 || ::write(p.client, buffer.data(), pass) != ssize_t(pass);
                    p.sent += pass;
                    over = over || p.sent >= cut;
                }
                if (over) {
                    ::close(p.client);
                    ::close(p.server);
                    p.client = p.server = -1;
                }
            }
            std::erase_if(pairs, [](const Pair& p) { return p.client < 0; });
        }
        for (const Pair& p : pairs) {
            ::close(p.client);
            ::close(p.server);
        }
    }

    SilentServer m_listener;
    std::jthread m_thread;
};

// libdbus runs dbus-launch from PATH when it has no bus to go to (and from its own directory
// first, where dbus-x11 puts the real one: the user files then show what that one wrote).
void writeAutolaunchStandIn(const std::filesystem::path& dir, const std::filesystem::path& record)
{
    const auto script = dir / "dbus-launch";
    std::ofstream(script) << "#!/bin/sh\necho \"$@\" >> '" << record.string() << "'\nexit 1\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
}

// The processes connected to the session's bus, as the bus itself knows them.
std::set<pid_t> busPeers(const xt::Session& session)
{
    xt::Process list = session.start(
        "sh", {"-c", R"sh(ask() { dbus-send --session --print-reply --dest=org.freedesktop.DBus \
                    /org/freedesktop/DBus org.freedesktop.DBus."$@"; }
                  for name in $(ask ListNames | sed -n 's/.*string "\(:[^"]*\)".*/\1/p'); do
                      ask GetConnectionUnixProcessID string:"$name" | sed -n 's/.*uint32 //p'
                  done)sh"});
    std::set<pid_t> pids;
    if (list.waitExit(xt::defaultTimeout)) {
        for (const std::string& line : xt::lines(list.out())) {
            pids.insert(static_cast<pid_t>(std::stol(line)));
        }
    }
    return pids;
}

std::vector<std::string> asUnprivileged(std::vector<std::string> then = {});

// Whether a user of no group of the file's can run it: every directory above it searchable.
bool reachableByAnyone(const std::filesystem::path& file)
{
    using std::filesystem::perms;
    for (auto dir = std::filesystem::absolute(file).parent_path(); dir != dir.root_path();
         dir = dir.parent_path()) {
        if ((std::filesystem::status(dir).permissions() & perms::others_exec) == perms::none) {
            return false;
        }
    }
    return (std::filesystem::status(file).permissions() & perms::others_exec) != perms::none;
}

class HostileEnvironment : public testing::TestWithParam<EnvironmentCase>
{};

TEST_P(HostileEnvironment, EndsWithAWindowOrOneTrueLine)
{
    const EnvironmentCase& c = GetParam();
#if defined(__SANITIZE_ADDRESS__)
    if (c.wrapper.size() > 1 &&
        (c.wrapper[1].starts_with("--as=") || c.wrapper[1].starts_with("--data="))) {
        GTEST_SKIP() << "AddressSanitizer reserves more memory than the limit allows";
    }
#endif
    const xt::Session session(c.depth);
    const ScratchDir scratch;
    const auto record = scratch.path() / "autolaunched";
    writeAutolaunchStandIn(scratch.path(), record);
    xt::Environment env = session.environment();
    env["PATH"] = scratch.path().string() + ":" + env["PATH"];
    // The directory of the session's bus socket, for "{busdir}".
    const std::string bus = session.environment().at("DBUS_SESSION_BUS_ADDRESS");
    const auto path = bus.find("path=") + 5;
    const std::string busDir =
        std::filesystem::path(bus.substr(path, bus.find(',', path) - path)).parent_path();
    // "{silent}", a socket of a server that never answers; "{silentX}", such an X display.
    const std::string silent = (scratch.path() / "silent").string();
    const SilentServer silentServer(silent);
    std::string silentX;
    std::optional<SilentServer> silentXServer;
    // Above the dead displays' numbers; the first that no other test listens on.
    for (int n = 400; !silentXServer; ++n) {
        try {
            silentXServer.emplace("@/tmp/.X11-unix/X" + std::to_string(n));
            silentX = ":" + std::to_string(n);
        } catch (const std::runtime_error&) {
            continue;
        }
    }
    std::optional<CuttingProxy> proxy;
    std::string cutX;
    for (int n = 500; c.cutAfter != 0 && !proxy; ++n) {
        try {
            proxy.emplace("@/tmp/.X11-unix/X" + std::to_string(n),
                          "/tmp/.X11-unix/X" + session.displayName().substr(1), c.cutAfter);
            cutX = ":" + std::to_string(n);
        } catch (const std::runtime_error&) {
            continue;
        }
    }
    const auto expand = [&](std::string text) {
        for (const auto& [token, by] : {std::pair<std::string, std::string>{"{silent}", silent},
                                        {"{silentX}", silentX},
                                        {"{cutX}", cutX}}) {
            if (const auto at = text.find(token); at != std::string::npos) {
                text.replace(at, token.size(), by);
            }
        }
        return text;
    };
    for (const auto& [name, value] : c.set) {
        if (value.empty()) {
            env.erase(name);
        } else {
            env[name] = value == "{busdir}" ? busDir : expand(value);
        }
    }
    if (c.startsAutolaunch) {
        // libdbus loses a buffer on its autolaunch path, which this case takes on purpose.
        std::string& asan = env["ASAN_OPTIONS"];
        asan += asan.empty() ? "detect_leaks=0" : ":detect_leaks=0";
    }
    const std::string dead = deadDisplay();
    std::vector<std::string> args = c.wrapper;
    // The thread limit binds every user but the superuser, whom the test then leaves.
    if (!args.empty() && args.front() == "setpriv" && ::geteuid() != 0) {
        args.erase(args.begin(),
                   args.begin() + static_cast<std::ptrdiff_t>(asUnprivileged().size()));
    } else if (!args.empty() && args.front() == "setpriv" && !reachableByAnyone(program())) {
        GTEST_SKIP() << "the program's directories are closed to other users";
    }
    if (!args.empty()) {
        args.push_back(program());
    }
    for (const std::string& a : c.args) {
        args.push_back(a == "{dead}" ? dead : expand(a));
    }
    const std::string command = c.wrapper.empty() ? program() : args.front();
    if (!c.wrapper.empty()) {
        args.erase(args.begin());
    }
    const auto before = session.userFiles();
    xt::Process app = session.start(command, args, env);

    if (c.action != Action::None) {
        const xt::Display display(session.displayName());
        const xt::WindowId main = display.findClient(xt::main_window::caption);
        const xt::AppDriver drive(display, main);
        const auto managedAgain = [&](xt::WindowId w) {
            return display.waitUntil([&] {
                const std::vector<xt::WindowId> clients = display.clients();
                return display.mapped(w) &&
                       std::find(clients.begin(), clients.end(), w) != clients.end();
            });
        };
        if (c.action == Action::UnknownMessages) {
            drive.waitShown();
            display.sendClientMessages(main, "_NOBODY_KNOWS_THIS", 1000);
        } else if (c.action == Action::UnmapMain || c.action == Action::ForgeDestroy) {
            drive.waitShown();
            if (c.action == Action::UnmapMain) {
                display.unmapWindow(main);
                ASSERT_TRUE(managedAgain(main)) << "the main window stayed unmapped";
            } else {
                // Taken for real, the run would end and no dialog could open.
                display.forgeDestroyNotify(main);
                // The window manager may take the forgery for the truth and let the window go,
                // which then comes back as an unmapped one does.
                display.syncWindowManager();
                ASSERT_TRUE(managedAgain(main));
                drive.answer(drive.openDialog(), "Escape");
            }
        } else if (c.action == Action::UnmapDialog || c.action == Action::ForgeDestroyDialog) {
            drive.waitShown();
            const xt::WindowId dialog = drive.openDialog();
            if (c.action == Action::UnmapDialog) {
                display.unmapWindow(dialog);
                ASSERT_TRUE(managedAgain(dialog)) << "the dialog stayed unmapped";
                drive.answer(dialog, "Escape");
            } else {
                display.forgeDestroyNotify(dialog);
                display.syncWindowManager();
                ASSERT_TRUE(managedAgain(dialog));
                drive.answer(dialog, "Return");
                drive.expectFill(0x000000);
            }
        } else if (c.action == Action::DialogAndClose || c.action == Action::DialogAndDestroy ||
                   c.action == Action::DestroyDialog) {
            drive.waitShown();
            const xt::WindowId dialog = drive.openDialog();
            if (c.action == Action::DialogAndClose) {
                drive.answer(dialog, "Escape");
            } else if (c.action == Action::DestroyDialog) {
                // Cancelled: the window takes input again, once the program has seen the
                // dialog go, which nothing on the screen shows; so the button is clicked
                // until a new dialog comes.
                display.destroyWindow(dialog);
                const xt::Point centre =
                    xt::main_window::button
                        .translated(display.clientRect(main).x, display.clientRect(main).y)
                        .centre();
                ASSERT_TRUE(xt::waitUntil(
                    [&] {
                        display.click(centre);
                        return display.waitUntil(
                            [&] {
                                return display.clientByCaption(xt::main_window::dialogCaption)
                                    .has_value();
                            },
                            xt::Duration{500});
                    },
                    xt::defaultTimeout * 2, xt::Duration{0}));
                drive.answer(display.findClient(xt::main_window::dialogCaption), "Escape");
            }
        } else {
            // At another scale the window is laid out otherwise; shown is enough.
            ASSERT_TRUE(display.waitUntil([&] { return display.mapped(main); }));
        }
        if (c.onTheBus) {
            EXPECT_TRUE(xt::waitUntil([&] { return busPeers(session).contains(app.pid()); }))
                << "not connected to the session bus";
        }
        if (c.action == Action::Destroy || c.action == Action::DialogAndDestroy) {
            display.destroyWindow(main);
        } else {
            drive.close();
        }
    }
    // A deadline for a hang, not a measure of speed.
    const auto status = app.waitExit(xt::defaultTimeout * 2);
    ASSERT_TRUE(status) << "still running; stderr: " << app.err();
    EXPECT_EQ(*status, xt::exited(c.exitCode)) << app.err();
    EXPECT_EQ(app.out(), "");
    const std::vector<std::string> lines = xt::lines(app.err());
    if (c.error == nullptr) {
        EXPECT_EQ(lines, std::vector<std::string>{});
    } else {
        ASSERT_EQ(lines.size(), 1U) << app.err();
        std::string pattern = std::string("colour-dialog: ") + c.error;
        if (const auto at = pattern.find("{dead}"); at != std::string::npos) {
            pattern.replace(at, 6, dead);
        }
        EXPECT_EQ(::fnmatch(pattern.c_str(), lines[0].c_str(), 0), 0) << lines[0];
    }
    EXPECT_EQ(std::filesystem::exists(record), c.startsAutolaunch);
    EXPECT_EQ(session.userFiles(), before);
}

std::vector<std::string> asUnprivileged(std::vector<std::string> then)
{
    std::vector<std::string> args{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    args.insert(args.end(), then.begin(), then.end());
    return args;
}

std::vector<std::string> withOutput(const char* redirect)
{
    return {"sh", "-c", std::string(R"(exec "$0" "$@" )") + redirect};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileEnvironment,
    testing::Values(
        // Without a bus the accessibility bridge does without, and nothing is started.
        // Where no address is given, the bus in the runtime directory is the one to use.
        EnvironmentCase{"BusInTheRuntimeDirectory",
                        {},
                        {},
                        {{"DBUS_SESSION_BUS_ADDRESS", ""}, {"XDG_RUNTIME_DIR", "{busdir}"}},
                        24,
                        Action::Close,
                        0,
                        nullptr,
                        false,
                        true},
        EnvironmentCase{
            "NoSessionBus", {}, {}, {{"DBUS_SESSION_BUS_ADDRESS", ""}}, 24, Action::DialogAndClose},
        // The stand-in is the one libdbus runs: asked for, autolaunch still happens.
        EnvironmentCase{"AutolaunchAskedFor",
                        {},
                        {},
                        {{"DBUS_SESSION_BUS_ADDRESS", "autolaunch:"}},
                        24,
                        Action::Close,
                        0,
                        nullptr,
                        true},
        EnvironmentCase{"UnknownClientMessages",
                        {},
                        {},
                        {},
                        24,
                        Action::UnknownMessages,
                        0,
                        "ignoring client messages of types it does not know, the first "
                        "\"_NOBODY_KNOWS_THIS\""},
        // A bus or a server that takes the connection and never answers is given a deadline.
        EnvironmentCase{"StalledSessionBus",
                        {},
                        {},
                        {{"DBUS_SESSION_BUS_ADDRESS", "unix:path={silent}"}},
                        24,
                        Action::DialogAndClose,
                        0,
                        "the session bus does not answer: running without accessibility"},
        EnvironmentCase{"SilentWaylandDisplay",
                        {},
                        {},
                        {{"WAYLAND_DISPLAY", "{silent}"}},
                        24,
                        Action::Close,
                        0,
                        "the wayland display */silent does not answer: running on X11"},
        EnvironmentCase{"SilentWaylandDisplayAskedFor",
                        {},
                        {"-platform", "wayland"},
                        {{"WAYLAND_DISPLAY", "{silent}"}},
                        24,
                        Action::None,
                        1,
                        "the wayland display */silent does not answer"},
        EnvironmentCase{"StoppedXServer",
                        {},
                        {"-display", "{silentX}"},
                        {},
                        24,
                        Action::None,
                        1,
                        "the X server of display :* does not answer"},
        // The server's symptoms (a missing extension, a bad atom, a keymap) are not the cause.
        EnvironmentCase{"XServerLostWhileStarting",
                        {},
                        {"-display", "{cutX}"},
                        {},
                        24,
                        Action::None,
                        1,
                        "lost the connection to display :* while starting",
                        false,
                        false,
                        30000},
        // The window is gone as if closed: the run ends as a close ends it.
        EnvironmentCase{"MainWindowDestroyed", {}, {}, {}, 24, Action::Destroy},
        EnvironmentCase{
            "MainWindowDestroyedUnderTheDialog", {}, {}, {}, 24, Action::DialogAndDestroy},
        EnvironmentCase{"DialogDestroyed", {}, {}, {}, 24, Action::DestroyDialog},
        // Unmapped by another client, a window is mapped again: it could not be ended otherwise.
        EnvironmentCase{"MainWindowUnmapped", {}, {}, {}, 24, Action::UnmapMain},
        EnvironmentCase{"DialogUnmapped", {}, {}, {}, 24, Action::UnmapDialog},
        // Only the server says that a window is gone.
        EnvironmentCase{"ForgedDestroyOfTheMainWindow", {}, {}, {}, 24, Action::ForgeDestroy},
        EnvironmentCase{"ForgedDestroyOfTheDialog", {}, {}, {}, 24, Action::ForgeDestroyDialog},
        // A low soft limit under a higher hard one is raised, and the dialog opens.
        EnvironmentCase{"FewDescriptorsRaised",
                        {"prlimit", "--nofile=8:4096", "--"},
                        {},
                        {},
                        24,
                        Action::DialogAndClose},
        EnvironmentCase{"FewDescriptors",
                        {"prlimit", "--nofile=8:8", "--"},
                        {},
                        {},
                        24,
                        Action::None,
                        1,
                        "too few file descriptors: the limit is 8 with * open, and a run "
                        "needs 32 (raise it with ulimit -n)"},
        // On the boundary, the three standard descriptors open: the count of those open is
        // exact, or one of these fails.
        EnvironmentCase{"DescriptorsJustEnough",
                        {"prlimit", "--nofile=32:32", "--"},
                        {},
                        {},
                        24,
                        Action::DialogAndClose},
        EnvironmentCase{"DescriptorsOneShort",
                        {"prlimit", "--nofile=31:31", "--"},
                        {},
                        {},
                        24,
                        Action::None,
                        1,
                        "too few file descriptors: the limit is 31 with 3 open, and a run "
                        "needs 32 (raise it with ulimit -n)"},
        EnvironmentCase{"LittleAddressSpace",
                        {"prlimit", "--as=100000000", "--"},
                        {},
                        {},
                        24,
                        Action::None,
                        1,
                        "too little address space: the limit is 95 MiB, and a run needs 256 MiB "
                        "(raise it with ulimit -v)"},
        EnvironmentCase{"LittleDataMemory",
                        {"prlimit", "--data=8388608", "--"},
                        {},
                        {},
                        24,
                        Action::None,
                        1,
                        "too little data memory: the limit is 8 MiB, and a run needs 64 MiB "
                        "(raise it with ulimit -d)"},
        EnvironmentCase{"DataMemoryForTheStartOnly",
                        {"prlimit", "--data=16777216", "--"},
                        {},
                        {},
                        24,
                        Action::None,
                        1,
                        "too little data memory: the limit is 16 MiB, *"},
        // Enough at scale 1, but not for the toolkit's pool of threads at any other.
        EnvironmentCase{"AddressSpaceForScale1Only",
                        {"prlimit", "--as=268435456", "--"},
                        {},
                        {{"QT_SCALE_FACTOR", "2"}},
                        24,
                        Action::None,
                        1,
                        "too little address space: the limit is 256 MiB, and a run needs * MiB "
                        "(raise it with ulimit -v)"},
        EnvironmentCase{"SmallStack",
                        {"prlimit", "--stack=94208", "--"},
                        {},
                        {},
                        24,
                        Action::None,
                        1,
                        "too small a stack: the limit is 92 KiB, and a run needs 512 KiB (raise "
                        "it with ulimit -s)"},
        // Room for the process and one more thread.
        // LeakSanitizer's check at the end needs a thread of its own, which the limit leaves
        // none for; the sanitizer build then reports that instead of the program's line.
        EnvironmentCase{"OneThreadToSpare",
                        asUnprivileged({"prlimit", "--nproc=2", "--"}),
                        {},
                        {{"LSAN_OPTIONS", "detect_leaks=0"},
                         {"ASAN_OPTIONS", "detect_leaks=0:halt_on_error=1:exitcode=86"}},
                        24,
                        Action::None,
                        1,
                        "too few threads: the limit is 2 with * running, and a run needs * "
                        "(raise it with ulimit -u)"},
        EnvironmentCase{"NoSuchPlatform",
                        {},
                        {"-platform", "bogus"},
                        {},
                        24,
                        Action::None,
                        1,
                        "no window system named 'bogus'"},
        // DISPLAY names the session's server; the one tried is named.
        EnvironmentCase{"DisplayRefused",
                        {},
                        {"-display", "{dead}"},
                        {},
                        24,
                        Action::None,
                        1,
                        "cannot open display {dead}"},
        EnvironmentCase{"PaletteScreen",
                        {},
                        {},
                        {},
                        8,
                        Action::None,
                        1,
                        "the screen shows only 8-bit colour; a colour dialog needs 24-bit true "
                        "colour"},
        EnvironmentCase{"NegativeScale",
                        {},
                        {},
                        {{"QT_SCALE_FACTOR", "-1"}},
                        24,
                        Action::None,
                        2,
                        "QT_SCALE_FACTOR='-1' is not a number from 0.5 to 16"},
        EnvironmentCase{"ZeroScale",
                        {},
                        {},
                        {{"QT_SCALE_FACTOR", "0"}},
                        24,
                        Action::None,
                        2,
                        "QT_SCALE_FACTOR='0' is not *"},
        EnvironmentCase{"TinyScale",
                        {},
                        {},
                        {{"QT_SCALE_FACTOR", "0.001"}},
                        24,
                        Action::None,
                        2,
                        "QT_SCALE_FACTOR='0.001' is not *"},
        EnvironmentCase{"HugeFontDpi",
                        {},
                        {},
                        {{"QT_FONT_DPI", "100000"}},
                        24,
                        Action::None,
                        2,
                        "QT_FONT_DPI='100000' is not a number from 48 to 1536"},
        EnvironmentCase{"HugeScale",
                        {},
                        {},
                        {{"QT_SCALE_FACTOR", "1e308"}},
                        24,
                        Action::None,
                        2,
                        "QT_SCALE_FACTOR='1e308' is not *"},
        EnvironmentCase{"ScreenScaleNotANumber",
                        {},
                        {},
                        {{"QT_SCREEN_SCALE_FACTORS", "1;nan"}},
                        24,
                        Action::None,
                        2,
                        "QT_SCREEN_SCALE_FACTORS has 'nan', and a scale must be *"},
        EnvironmentCase{"SensibleScale", {}, {}, {{"QT_SCALE_FACTOR", "1.5"}}, 24, Action::Close},
        EnvironmentCase{"HelpToAFullDisk",
                        withOutput(">/dev/full"),
                        {"--help"},
                        {},
                        24,
                        Action::None,
                        1,
                        "write error: No space left on device"},
        EnvironmentCase{"VersionToClosedOutput",
                        withOutput(">&-"),
                        {"--version"},
                        {},
                        24,
                        Action::None,
                        1,
                        "write error: Bad file descriptor"},
        // The reader is gone before the first byte.
        EnvironmentCase{
            "HelpIntoAPipeWithNoReader",
            {"perl", "-e", "pipe(R, W) or die; close R; open(STDOUT, '>&', W) or die; exec @ARGV"},
            {"--help"},
            {},
            24,
            Action::None,
            1,
            "write error: Broken pipe"},
        EnvironmentCase{"EndOfOptions", {}, {"--maximized", "--"}, {}, 24, Action::Close},
        EnvironmentCase{"OperandAfterEndOfOptions",
                        {},
                        {"--", "--help"},
                        {},
                        24,
                        Action::None,
                        2,
                        "unexpected argument '--help' (try 'colour-dialog --help')"}),
    [](const testing::TestParamInfo<EnvironmentCase>& p) { return p.param.name; });

}  // namespace
}  // namespace rel
