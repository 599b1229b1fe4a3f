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

inline constexpr int defaultScreenWidth = 1280;
inline constexpr int defaultScreenHeight = 1024;

// The screen a session's server has, and the X resources it starts with.
struct SessionScreen
{
    int width = defaultScreenWidth;
    int height = defaultScreenHeight;
    int depth = 24;  // bits a pixel
    // X screens of that size on the one display; the window manager and the programs start on
    // the first.
    int screens = 1;
    // The root window's RESOURCE_MANAGER, as xrdb would load it: "Xft.dpi: 192\n", say.
    std::string resources;
};

class Session
{
public:
    inline static constexpr int screenWidth = defaultScreenWidth;
    inline static constexpr int screenHeight = defaultScreenHeight;

    // Returns once the window manager manages the screen. Throws Error, with what the failing
    // server wrote, if any part does not come up.
    Session();
    // A screen of `depth` bits a pixel.
    explicit Session(int depth);
    explicit Session(SessionScreen screen);
    // Stops the window manager, the bus and the server, and removes every private directory.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // ":N", the display the server listens on.
    [[nodiscard]] const std::string& displayName() const { return m_display; }
    [[nodiscard]] const SessionScreen& screen() const { return m_screen; }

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

    // Starts the accessibility bus (at-spi2-core's launcher, with accessibility switched on as a
    // screen reader switches it on) for the programs started after it. Returns once the bus
    // answers; throws Error if it does not come up.
    void startAccessibility();
    [[nodiscard]] bool accessible() const { return !m_accessibilityBus.empty(); }
    // The accessibility bus's address, for a client such as xt::atspi::Client.
    [[nodiscard]] const std::string& accessibilityBus() const { return m_accessibilityBus; }

    // Runs `program` in the session's environment (or in `env`, usually an edited copy of
    // environment()), with the private HOME as working directory.
    [[nodiscard]] Process start(const std::string& program,
                                const std::vector<std::string>& args = {}) const;
    [[nodiscard]] Process start(const std::string& program, const std::vector<std::string>& args,
                                const Environment& env) const;

private:
    void startServer();
    void startBus();
    void startWindowManager();

    SessionScreen m_screen;
    // Declared in start-up order so that they are torn down in reverse.
    TempDir m_root{"xt-session"};
    Environment m_serverEnv;  // for the server, the bus and the WM: apart from the user dirs
    Environment m_env;
    std::vector<std::filesystem::path> m_userDirs;
    std::string m_display;
    std::string m_accessibilityBus;
    std::vector<unsigned long> m_windowManagerIcon;
    std::vector<Process> m_daemons;
};

}  // namespace xt
