/*
 * Builds the surroundings a test desktop runs in, apart from the caller's own session.
 * desktopFreeEnvironment filters this process's variables and privateDirs supplies replacements
 * for the HOME and XDG ones it drops. startSessionBus launches a bus daemon and relies on
 * firstLine to wait for the address it prints. filesUnder lists what has been left in the
 * directories that privateDirs reported.
 */
#include "desktop_env.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace xt::detail {

namespace {

// The listed names must match in full, while the QT_ and WLR_ families match by prefix:
// "QT_SCALE_FACTOR" is dropped, "PATH" stays.
bool namesAnotherDesktop(const std::string& name)
{
    static const std::vector<std::string> exact{
        "DISPLAY",
        "WAYLAND_DISPLAY",
        "WAYLAND_SOCKET",
        "XAUTHORITY",
        "SESSION_MANAGER",
        "DESKTOP_SESSION",
        "XDG_SESSION_TYPE",
        "XDG_SESSION_ID",
        "XDG_SESSION_CLASS",
        "XDG_SESSION_DESKTOP",
        "XDG_CURRENT_DESKTOP",
        "XDG_SEAT",
        "XDG_VTNR",
        "AT_SPI_BUS_ADDRESS",
        "DBUS_SESSION_BUS_ADDRESS",
        "HOME",
        "XDG_CONFIG_HOME",
        "XDG_CACHE_HOME",
        "XDG_DATA_HOME",
        "XDG_STATE_HOME",
        "XDG_RUNTIME_DIR",
        "SWAYSOCK",
        "I3SOCK",
    };
    // The toolkit's variables change style, scale and platform, so none of the caller's count;
    // nor do the compositor library's.
    return std::find(exact.begin(), exact.end(), name) != exact.end() || name.starts_with("QT_") ||
           name.starts_with("WLR_");
}

}  // namespace

Environment desktopFreeEnvironment()
{
    Environment base;
    for (auto& [name, value] : currentEnvironment()) {
        if (!namesAnotherDesktop(name)) {
            base.emplace(name, value);
        }
    }
    return base;
}

Environment privateDirs(const fs::path& base, std::vector<fs::path>* created)
{
    const std::vector<std::pair<const char*, const char*>> layout{
        {"HOME", "home"},          {"XDG_CONFIG_HOME", "config"}, {"XDG_CACHE_HOME", "cache"},
        {"XDG_DATA_HOME", "data"}, {"XDG_STATE_HOME", "state"},   {"XDG_RUNTIME_DIR", "runtime"},
    };
    Environment env;
    for (const auto& [variable, dir] : layout) {
        // Missing parents are created too, so the base need not exist beforehand.
        const fs::path path = base / dir;
        fs::create_directories(path);
        // The toolkit complains on stderr about a runtime directory others could read.
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace);
        env[variable] = path.string();
        if (created) {
            created->push_back(path);
        }
    }
    return env;
}

std::string firstLine(Process& p, const char* what)
{
    // Waiting also ends when the process does, so a daemon that dies at once is reported without
    // sitting out the whole timeout.
    if (!waitUntil([&] { return p.out().find('\n') != std::string::npos || !p.running(); },
                   startTimeout)) {
        throw Error(std::string(what) + " did not start within " +
                    std::to_string(startTimeout.count()) + " ms: " + p.err());
    }
    const std::string& out = p.out();
    // The wait succeeded, so no newline here means the process ended before finishing a line. One
    // that wrote its line and then ended still counts as started.
    if (out.find('\n') == std::string::npos) {
        throw Error(std::string(what) + " failed to start: " + p.err());
    }
    return out.substr(0, out.find('\n'));
}

std::string startSessionBus(std::vector<Process>& daemons, const Environment& env,
                            const fs::path& socket, const fs::path& workingDirectory)
{
    // The daemon belongs to the caller's list from here on, even if the wait below throws. The
    // reference holds only until the list grows again.
    Process& bus = daemons.emplace_back(
        "dbus-daemon",
        std::vector<std::string>{"--session", "--nofork", "--nopidfile", "--print-address=1",
                                 "--address=unix:path=" + socket.string()},
        env, workingDirectory);
    return firstLine(bus, "dbus-daemon");
}

std::vector<fs::path> filesUnder(const std::vector<fs::path>& dirs)
{
    std::vector<fs::path> files;
    for (const fs::path& dir : dirs) {
        // The iterator throws if a directory is missing, so each one must exist.
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no defined order; sorting makes two listings comparable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace xt::detail
