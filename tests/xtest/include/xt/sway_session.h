// A private Wayland desktop for one test process: headless sway with a configuration of the
// bed's own and a session bus, with a fresh home and XDG directories for the programs it runs.
// Sessions in different processes never see each other, so tests using them can run in
// parallel.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "xt/process.h"
#include "xt/temp_dir.h"

namespace xt {

class SwaySession
{
public:
    inline static constexpr int screenWidth = 1280;
    inline static constexpr int screenHeight = 1024;

    // Returns once sway shows its output. Throws Error, with what sway wrote, if it does not.
    SwaySession();
    ~SwaySession();
    SwaySession(const SwaySession&) = delete;
    SwaySession& operator=(const SwaySession&) = delete;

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

    [[nodiscard]] Process start(const std::string& program, const std::vector<std::string>& args,
                                const Environment& env) const;

private:
    void startCompositor();

    TempDir m_root{"xt-sway"};
    Environment m_serverEnv;
    Environment m_env;
    std::vector<std::filesystem::path> m_userDirs;
    std::filesystem::path m_wayland;
    std::filesystem::path m_ipc;
    std::vector<Process> m_daemons;
};

}  // namespace xt
