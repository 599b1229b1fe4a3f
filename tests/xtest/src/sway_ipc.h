// sway's IPC socket (the i3 protocol): commands, and the layout tree as JSON.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace xt::detail {

class SwayIpc
{
public:
    // Throws Error if nothing answers at `socket`.
    explicit SwayIpc(const std::filesystem::path& socket);
    ~SwayIpc();
    SwayIpc(const SwayIpc&) = delete;
    SwayIpc& operator=(const SwayIpc&) = delete;

    // Runs a command such as "[con_id=4] kill"; throws Error if sway reports a failure. sway has
    // carried it out when this returns.
    void command(const std::string& text) const;
    [[nodiscard]] nlohmann::json tree() const;
    [[nodiscard]] nlohmann::json outputs() const;
    [[nodiscard]] nlohmann::json seats() const;

private:
    [[nodiscard]] nlohmann::json request(std::uint32_t type, const std::string& payload) const;

    int m_fd = -1;
};

}  // namespace xt::detail
