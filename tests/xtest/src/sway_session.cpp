#include "xt/sway_session.h"

#include <pwd.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "desktop_env.h"
#include "sway_ipc.h"

namespace fs = std::filesystem;

namespace xt {

namespace {

constexpr Rgb background = 0x204060;

// One output of the screen's size and scale. Every window floats, so that its size is the one
// the program asks for, at the output's centre; no borders and no bar, so that a window's pixels
// are the program's alone. Alt+F4 closes the focused window, as on the X desktop.
std::string configFor(const SwayScreen& screen, SwayActivation activation)
{
    const char* policy =
        activation == SwayActivation::Granted ? "focus_on_window_activation focus\n" : "";
    return "output HEADLESS-1 mode " + std::to_string(screen.width) + "x" +
           std::to_string(screen.height) + " position 0 0 scale " + std::to_string(screen.scale) +
           " bg #" + toHex(background).substr(2) + " solid_color\n" + R"(xwayland disable
default_border none
default_floating_border none
floating_minimum_size 1 x 1
floating_maximum_size -1 x -1
for_window [shell="xdg_shell"] floating enable
focus_follows_mouse no
bindsym Mod1+F4 kill
)" + policy;
}

// sway will not run as root, and the tests do; it runs as nobody then, with directories of its
// own that nobody may use. The programs under test stay root and reach its socket as root.
struct Unprivileged
{
    uid_t uid;
    gid_t gid;
};

std::optional<Unprivileged> unprivilegedUser()
{
    if (::geteuid() != 0) {
        return std::nullopt;
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) {
        throw Error("sway cannot run as root, and there is no user nobody to run it as");
    }
    return Unprivileged{nobody->pw_uid, nobody->pw_gid};
}

void handOver(const fs::path& path, const Unprivileged& user)
{
    if (::chown(path.c_str(), user.uid, user.gid) != 0) {
        throw Error("cannot hand " + path.string() + " to the compositor's user");
    }
}

}  // namespace

SwaySession::SwaySession() : SwaySession(SwayScreen{})
{}

SwaySession::SwaySession(SwayScreen screen, SwayActivation activation)
    : m_screen(screen), m_activation(activation)
{
    if (screen.width <= 0 || screen.height <= 0 || screen.scale <= 0 ||
        screen.width % screen.scale != 0 || screen.height % screen.scale != 0) {
        throw Error("sway's screen must be a whole number of units of its scale");
    }
    const Environment base = detail::desktopFreeEnvironment();
    m_serverEnv = base;
    m_serverEnv.merge(detail::privateDirs(m_root.path() / "server", nullptr));
    m_env = base;
    m_env.merge(detail::privateDirs(m_root.path() / "user", &m_userDirs));
    startCompositor();
    // The bus is only the programs'; sway needs none.
    const std::string address =
        detail::startSessionBus(m_daemons, m_serverEnv, m_root.path() / "bus", m_root.path());
    m_env["DBUS_SESSION_BUS_ADDRESS"] = address;
    m_env["WAYLAND_DISPLAY"] = m_wayland.string();
    m_env["XDG_SESSION_TYPE"] = "wayland";
    awaitBackground();
}

SwaySession::~SwaySession()
{
    while (!m_daemons.empty()) {
        m_daemons.back().terminate();
        m_daemons.pop_back();
    }
}

void SwaySession::startCompositor()
{
    const fs::path server = m_root.path() / "server";
    const fs::path runtime = m_serverEnv.at("XDG_RUNTIME_DIR");
    const fs::path conf = server / "sway.conf";
    std::ofstream(conf) << configFor(m_screen, m_activation);

    std::vector<std::string> command{"sway", "--config", conf.string()};
    if (const auto user = unprivilegedUser()) {
        // Only passed through: the session's directories stay closed to everyone but their own.
        fs::permissions(m_root.path(),
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec,
                        fs::perm_options::replace);
        fs::permissions(server,
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec,
                        fs::perm_options::replace);
        fs::permissions(conf,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read,
                        fs::perm_options::replace);
        for (const char* dir : {"home", "config", "cache", "data", "state", "runtime"}) {
            handOver(server / dir, *user);
        }
        command.insert(command.begin(), {"setpriv", "--reuid=" + std::to_string(user->uid),
                                         "--regid=" + std::to_string(user->gid), "--clear-groups"});
    }
    Environment env = m_serverEnv;
    env["WLR_BACKENDS"] = "headless";
    env["WLR_RENDERER"] = "pixman";
    env["WLR_LIBINPUT_NO_DEVICES"] = "1";
    env["WLR_HEADLESS_OUTPUTS"] = "1";
    Process& sway = m_daemons.emplace_back(
        command.front(), std::vector<std::string>(command.begin() + 1, command.end()), env,
        m_root.path());

    // sway makes its Wayland socket, then its IPC socket, then sets its output up from the
    // configuration; it is ready once the output has the configured mode and scale, its layout
    // the mode in units of the scale.
    const auto sockets = [&] {
        m_wayland.clear();
        m_ipc.clear();
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(runtime, ignored)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_socket() && name.starts_with("wayland-")) {
                m_wayland = entry.path();
            } else if (entry.is_socket() && name.starts_with("sway-ipc.")) {
                m_ipc = entry.path();
            }
        }
        return (!m_wayland.empty() && !m_ipc.empty()) || !sway.running();
    };
    const auto failed = [&](const char* what) {
        return Error(std::string("sway ") + what + " within " +
                     std::to_string(detail::startTimeout.count()) + " ms: " + sway.err());
    };
    if (!waitUntil(sockets, detail::startTimeout) || !sway.running()) {
        throw failed("did not start");
    }
    // The IPC socket's file is there once it is bound, a moment before sway listens on it.
    std::optional<detail::SwayIpc> ipc;
    const auto listening = [&] {
        try {
            ipc.emplace(m_ipc);
            return true;
        } catch (const Error&) {
            return !sway.running();
        }
    };
    if (!waitUntil(listening, detail::startTimeout) || !sway.running()) {
        throw failed("did not answer on its IPC socket");
    }
    const auto outputReady = [&] {
        for (const auto& o : ipc->outputs()) {
            const auto& rect = o.at("rect");
            if (o.value("active", false) && rect.at("width") == m_screen.width / m_screen.scale &&
                rect.at("height") == m_screen.height / m_screen.scale &&
                o.value("scale", 0.0) == m_screen.scale) {
                return true;
            }
        }
        return !sway.running();
    };
    if (!waitUntil(outputReady, detail::startTimeout) || !sway.running()) {
        throw failed("set up no output");
    }
}

// sway hands the background to a client of its own, swaybg, and shows its plain grey until that
// client's first frame: the output is set up before its background is drawn.
void SwaySession::awaitBackground() const
{
    std::string last;
    const auto drawn = [&] {
        try {
            const Rgb shown = grabUnits({0, 0, 1, 1}).pixel(0, 0);
            last = "it shows " + toHex(shown);
            return shown == background;
        } catch (const Error& e) {
            last = e.what();
            return false;
        }
    };
    if (!waitUntil(drawn, detail::startTimeout, Duration{20})) {
        throw Error("sway did not draw its background within " +
                    std::to_string(detail::startTimeout.count()) + " ms: " + last);
    }
}

Image SwaySession::grabUnits(const Rect& units) const
{
    std::ostringstream geometry;
    geometry << units.x << ',' << units.y << ' ' << units.width << 'x' << units.height;
    Process grim("grim",
                 {"-t", "ppm", "-s", std::to_string(m_screen.scale), "-g", geometry.str(), "-"},
                 m_env);
    const auto status = grim.waitExit(defaultTimeout);
    if (!status || !status->exitedWith(0)) {
        throw Error("grim could not take " + geometry.str() + ": " + grim.err());
    }
    return Image::fromPpm(grim.out());
}

std::vector<fs::path> SwaySession::userFiles() const
{
    return detail::filesUnder(m_userDirs);
}

Process SwaySession::start(const std::string& program, const std::vector<std::string>& args,
                           const Environment& env) const
{
    return {program, args, env, m_env.at("HOME")};
}

}  // namespace xt
