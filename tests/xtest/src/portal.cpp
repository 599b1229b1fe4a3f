/*
 * Runs a portal frontend on the session's bus and, if answers are given, a backend for it to call.
 * The constructor goes in order: portal file, backend, backend's bus name, frontend, frontend's
 * bus name; it throws with the program's error output if a name does not appear in time. Later
 * queries read the backend's standard output, where it logs one call per line.
 */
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
{
    Environment env = session.environment();
    const std::filesystem::path portals = m_dir.path() / "portals";
    std::filesystem::create_directories(portals);
    // With no answer there is neither a portal file nor a backend, so the frontend finds no
    // implementation in its directory.
    if (!answer.empty()) {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the frontend starts.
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
    // Portal files from this directory only, for this desktop only.
    env["XDG_DESKTOP_PORTAL_DIR"] = portals.string();
    env["XDG_CURRENT_DESKTOP"] = desktopName;
    // --replace lets it take the name over from a frontend already on this bus.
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
    return m_frontend->err();
}

}  // namespace xt
