#include "xt/portal.h"

#include <algorithm>
#include <fstream>
#include <utility>

namespace xt {

namespace {

constexpr const char* frontendProgram = "/usr/libexec/xdg-desktop-portal";
constexpr const char* backendName = "org.freedesktop.impl.portal.desktop.xtbed";
// The frontend takes a backend whose portal file names the current desktop in UseIn.
constexpr const char* desktopName = "xtbed";
constexpr Duration startTimeout{15000};

}  // namespace

// Asks the bus itself through a dbus-send child, which finds the bus from env. A failed or late
// call counts as no, so callers can simply poll.
bool nameHasOwner(const Environment& env, const std::string& name)
{
    Process ask("dbus-send",
                {"--session", "--print-reply", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name},
                env);
    const auto status = ask.waitExit(startTimeout);
    // Exit code 0 only means that the bus replied; the answer is in the printed text.
    return status && status->exitedWith(0) && ask.out().find("boolean true") != std::string::npos;
}

Portal::Portal(const Session& session, const std::vector<std::string>& answer)
    : Portal(session.environment(), answer)
{}

Portal::Portal(const Environment& env, const std::vector<std::string>& answer)
{
    const std::filesystem::path portals = m_dir.path() / "portals";
    std::filesystem::create_directories(portals);
    if (!answer.empty()) {
        std::ofstream(portals / "xtbed.portal")
            << "[portal]\nDBusName=" << backendName
            << "\nInterfaces=org.freedesktop.impl.portal.Screenshot;"
               "org.freedesktop.impl.portal.Access\nUseIn="
            << desktopName << "\n";
        std::vector<std::string> args{backendName};
        args.insert(args.end(), answer.begin(), answer.end());
        m_backend.emplace(XT_PORTAL_BACKEND, args, env);
        if (!waitUntil([&] { return nameHasOwner(env, backendName); }, startTimeout)) {
            throw Error("the portal backend did not take its name: " + m_backend->err());
        }
    }
    startFrontend(env, desktopName);
}

namespace {

struct DesktopBackend
{
    const char* program;
    const char* name;
    const char* desktop;  // as XDG_CURRENT_DESKTOP names it
};

DesktopBackend backendOf(Portal::Desktop desktop)
{
    switch (desktop) {
        case Portal::Desktop::Gnome:
            return {"/usr/libexec/xdg-desktop-portal-gnome",
                    "org.freedesktop.impl.portal.desktop.gnome", "GNOME"};
        case Portal::Desktop::Wlroots:
            break;
    }
    return {"/usr/libexec/xdg-desktop-portal-wlr", "org.freedesktop.impl.portal.desktop.wlr",
            "sway"};
}

}  // namespace

Portal::Portal(const Environment& env, Desktop desktop)
{
    const DesktopBackend own = backendOf(desktop);
    const std::filesystem::path portals = m_dir.path() / "portals";
    std::filesystem::create_directories(portals);
    std::ofstream(portals / "desktop.portal")
        << "[portal]\nDBusName=" << own.name
        << "\nInterfaces=org.freedesktop.impl.portal.Screenshot;\nUseIn=" << own.desktop << "\n";
    std::ofstream(portals / "xtbed.portal")
        << "[portal]\nDBusName=" << backendName
        << "\nInterfaces=org.freedesktop.impl.portal.Access\nUseIn=" << desktopName << "\n";
    if (desktop == Desktop::Wlroots) {
        m_pipewire.emplace("pipewire", std::vector<std::string>{}, env);
        const std::filesystem::path socket =
            std::filesystem::path(env.at("XDG_RUNTIME_DIR")) / "pipewire-0";
        if (!waitUntil([&] { return std::filesystem::exists(socket); }, startTimeout)) {
            throw Error("PipeWire did not come up: " + m_pipewire->err());
        }
    }
    m_desktopBackend.emplace(own.program, std::vector<std::string>{}, env);
    m_backend.emplace(XT_PORTAL_BACKEND, std::vector<std::string>{backendName, "silent"}, env);
    if (!waitUntil([&] { return nameHasOwner(env, own.name) && nameHasOwner(env, backendName); },
                   startTimeout)) {
        throw Error("the portal backends did not take their names: " + m_desktopBackend->err() +
                    m_backend->err());
    }
    startFrontend(env, std::string(own.desktop) + ":" + desktopName);
}

void Portal::startFrontend(Environment env, const std::string& desktops)
{
    // Portal files from this directory only, for these desktops only.
    env["XDG_DESKTOP_PORTAL_DIR"] = (m_dir.path() / "portals").string();
    env["XDG_CURRENT_DESKTOP"] = desktops;
    m_frontend.emplace(frontendProgram, std::vector<std::string>{"--replace"}, env);
    if (!waitUntil([&] { return nameHasOwner(env, "org.freedesktop.portal.Desktop"); },
                   startTimeout)) {
        throw Error("the portal frontend did not take its name: " + m_frontend->err());
    }
}

std::vector<std::string> Portal::requests()
{
    std::vector<std::string> picks;
    if (m_backend) {
        for (std::string& l : lines(m_backend->out())) {
            // Matches by prefix and keeps the whole line, with whatever follows the call's name.
            if (l.starts_with("PickColor")) {
                picks.push_back(std::move(l));
            }
        }
    }
    return picks;
}

std::size_t Portal::closed()
{
    if (!m_backend) {
        return 0;
    }
    const std::vector<std::string> all = lines(m_backend->out());
    // Counts only lines that are exactly "Close".
    return static_cast<std::size_t>(std::count(all.begin(), all.end(), "Close"));
}

std::string Portal::frontendErrors()
{
    return m_frontend->err() + (m_desktopBackend ? m_desktopBackend->err() : std::string());
}

}  // namespace xt
