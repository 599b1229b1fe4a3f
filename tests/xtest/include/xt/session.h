// A private desktop for one test process: an Xvfb server, the openbox window manager and a
// session bus, with a fresh home and XDG directories for the programs it runs. Sessions in
// different processes never see each other, so tests using them can run in parallel.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "xt/process.h"
#include "xt/temp_dir.h"
#include "xt/wait.h"

namespace xt {

class Session
{
public:
    inline static constexpr int screenWidth = 1280;
    inline static constexpr int screenHeight = 1024;

    // Returns once the window manager manages the screen, which has `depth` bits a pixel.
    // Throws Error, with what the failing server wrote, if any part does not come up.
    explicit Session(int depth = 24);
    // Stops the window manager, the bus and the server, and removes every private directory.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // ":N", the display the server listens on.
    [[nodiscard]] const std::string& displayName() const { return m_display; }

    // The environment for programs under test: this process's own, less anything naming another
    // desktop and the toolkit's settings (QT_*), plus DISPLAY, DBUS_SESSION_BUS_ADDRESS, HOME and
    // the XDG base directories. Edit a copy to add a variable for one run.
    [[nodiscard]] const Environment& environment() const { return m_env; }

    // The private HOME and XDG directories programs under test see; all empty at start.
    [[nodiscard]] const std::vector<std::filesystem::path>& userDirectories() const
    {
        return m_userDirs;
    }
    // Every file and directory below userDirectories(), sorted, to compare before and after a run.
    [[nodiscard]] std::vector<std::filesystem::path> userFiles() const;

    // The _NET_WM_ICON openbox puts on a window that brings no icon of its own.
    [[nodiscard]] const std::vector<unsigned long>& windowManagerIcon() const
    {
        return m_windowManagerIcon;
    }

    // Runs `program` in the session's environment (or in `env`, usually an edited copy of
    // environment()), with the private HOME as working directory.
    [[nodiscard]] Process start(const std::string& program,
                                const std::vector<std::string>& args = {}) const;
    [[nodiscard]] Process start(const std::string& program, const std::vector<std::string>& args,
                                const Environment& env) const;

private:
    void startServer(int depth);
    void startBus();
    void startWindowManager();

    // Declared in start-up order so that they are torn down in reverse.
    TempDir m_root{"xt-session"};
    Environment m_serverEnv;  // for the server, the bus and the WM: apart from the user dirs
    Environment m_env;
    std::vector<std::filesystem::path> m_userDirs;
    std::string m_display;
    std::vector<unsigned long> m_windowManagerIcon;
    std::vector<Process> m_daemons;
};

}  // namespace xt
