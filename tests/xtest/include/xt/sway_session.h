// A private Wayland desktop for one test process: headless sway with a configuration of the
// bed's own and a session bus, with a fresh home and XDG directories for the programs it runs.
// Sessions in different processes never see each other, so tests using them can run in
// parallel.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "xt/image.h"
#include "xt/process.h"
#include "xt/temp_dir.h"

namespace xt {

// The one output sway shows: its mode in pixels, and its scale. Programs are given the mode
// divided by the scale; a whole scale keeps every unit of theirs on whole pixels.
struct SwayScreen
{
    int width = 1280;
    int height = 1024;
    int scale = 1;
};

// What sway does when a program asks it to activate one of its windows (xdg_activation_v1):
// grant it, as the bed's configuration says, or sway's own default, which only marks the window
// urgent.
enum class SwayActivation
{
    Granted,
    AsShipped
};

class SwaySession
{
public:
    // Returns once sway shows its output with its background drawn. Throws Error, with what sway
    // wrote, if it does not.
    SwaySession();
    explicit SwaySession(SwayScreen screen, SwayActivation activation = SwayActivation::Granted);
    ~SwaySession();
    SwaySession(const SwaySession&) = delete;
    SwaySession& operator=(const SwaySession&) = delete;

    [[nodiscard]] const SwayScreen& screen() const { return m_screen; }

    // The compositor's socket, as an absolute path (WAYLAND_DISPLAY takes one), and its IPC's.
    [[nodiscard]] const std::filesystem::path& waylandSocket() const { return m_wayland; }
    [[nodiscard]] const std::filesystem::path& ipcSocket() const { return m_ipc; }

    // As Session::environment(), with WAYLAND_DISPLAY and XDG_SESSION_TYPE=wayland instead of
    // DISPLAY.
    [[nodiscard]] const Environment& environment() const { return m_env; }
    [[nodiscard]] const std::vector<std::filesystem::path>& userDirectories() const
    {
        return m_userDirs;
    }
    [[nodiscard]] std::vector<std::filesystem::path> userFiles() const;

    // What the output shows of `units`, a rectangle in its units, each as its scale's pixels.
    // Throws Error, with what grim wrote, if it cannot be read.
    [[nodiscard]] Image grabUnits(const Rect& units) const;

    [[nodiscard]] Process start(const std::string& program, const std::vector<std::string>& args,
                                const Environment& env) const;

private:
    void startCompositor();
    void awaitBackground() const;

    SwayScreen m_screen;
    SwayActivation m_activation;
    TempDir m_root{"xt-sway"};
    Environment m_serverEnv;
    Environment m_env;
    std::vector<std::filesystem::path> m_userDirs;
    std::filesystem::path m_wayland;
    std::filesystem::path m_ipc;
    std::vector<Process> m_daemons;
};

}  // namespace xt
