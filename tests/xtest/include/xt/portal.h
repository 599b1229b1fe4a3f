// The desktop portal on a session's bus: the real frontend (xdg-desktop-portal), with the bed's
// own screenshot backend behind it, or with no backend at all, or with a desktop's own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "xt/process.h"
#include "xt/session.h"
#include "xt/temp_dir.h"

namespace xt {

class Portal
{
public:
    // `answer` is the backend's command line after its bus name (see portal/backend.cpp); empty,
    // the frontend runs without any backend and so offers no screenshot interface. Returns once
    // the frontend owns its name. Throws Error if a part does not come up.
    Portal(const Session& session, const std::vector<std::string>& answer);
    // The same for programs of the environment `env`, of either lane.
    Portal(const Environment& env, const std::vector<std::string>& answer);
    // A desktop's own screenshot backend, for programs of that desktop's environment `env`; the
    // bed's backend stands beside it for the access dialog alone, which the frontend wants.
    enum class Desktop
    {
        // xdg-desktop-portal-wlr, of sway and the other wlroots compositors, which picks with
        // slurp and reads the pixel with grim; it gets the PipeWire daemon it will not start
        // without.
        Wlroots,
        // xdg-desktop-portal-gnome, which asks GNOME Shell's own picker.
        Gnome
    };
    Portal(const Environment& env, Desktop desktop);
    Portal(const Portal&) = delete;
    Portal& operator=(const Portal&) = delete;

    // The requests that reached the backend, as "PickColor <parent window>".
    [[nodiscard]] std::vector<std::string> requests();
    // How many requests the frontend was told to close before they were answered.
    [[nodiscard]] std::size_t closed();
    // What the frontend, and a desktop's backend, said on stderr.
    [[nodiscard]] std::string frontendErrors();

private:
    // Starts the frontend, with portal files for `desktops` from the directory.
    void startFrontend(Environment env, const std::string& desktops);

    TempDir m_dir{"xt-portal"};
    std::optional<Process> m_pipewire;
    std::optional<Process> m_desktopBackend;
    std::optional<Process> m_backend;
    std::optional<Process> m_frontend;
};

// Whether `name` has an owner on the bus at `address`, asked with the bus's own command-line
// client.
[[nodiscard]] bool nameHasOwner(const Environment& env, const std::string& name);

}  // namespace xt
