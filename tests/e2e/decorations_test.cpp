// The outer size where the toolkit draws the window's decorations itself. weston offers no
// server-side decorations, so Qt draws its own title bar and borders, and the window geometry
// the program tells the compositor (xdg_surface.set_window_geometry, decorations included) is
// the size a user sees. weston has no way to inject input, so it serves this check only, read
// from the Wayland client library's log of the program's requests.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

#include "support.h"
#include "xt/process.h"
#include "xt/temp_dir.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

fs::path privateDir(const fs::path& path)
{
    fs::create_directories(path);
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace);
    return path;
}

TEST(ClientSideDecorations, TheOuterWindowHasTheCreatedSize)
{
    const xt::TempDir root("xt-weston");
    const fs::path serverRuntime = privateDir(root.path() / "server");
    xt::Environment serverEnv{{"PATH", xt::currentEnvironment().at("PATH")},
                              {"HOME", privateDir(root.path() / "home").string()},
                              {"XDG_RUNTIME_DIR", serverRuntime.string()}};
    xt::Process weston(
        "weston",
        {"--backend=headless-backend.so", "--shell=desktop-shell.so", "--socket=wayland-xt",
         "--width=1280", "--height=1024", "--idle-time=0", "--no-config"},
        serverEnv, root.path());
    const fs::path socket = serverRuntime / "wayland-xt";
    ASSERT_TRUE(xt::waitUntil([&] { return fs::exists(socket) || !weston.running(); }, 15s) &&
                weston.running())
        << "weston did not start: " << weston.err();

    xt::Environment env = serverEnv;
    env["XDG_RUNTIME_DIR"] = privateDir(root.path() / "user").string();
    env["WAYLAND_DISPLAY"] = socket.string();
    env["XDG_SESSION_TYPE"] = "wayland";
    env["WAYLAND_DEBUG"] = "client";
    xt::Process app(program(), {}, env, root.path());

    // The last geometry the program set for its window, once it has committed a picture:
    // "set_window_geometry(X, Y, W, H)".
    const std::string request = "set_window_geometry(";
    std::optional<std::pair<int, int>> size;
    const bool drawn = xt::waitUntil(
        [&] {
            const std::string& log = app.err();
            const auto at = log.rfind(request);
            if (at == std::string::npos || log.find(".attach(wl_buffer", at) == std::string::npos) {
                return false;
            }
            // The last two of the four numbers, each after ", ".
            std::array<int, 4> values{};
            const char* next = log.c_str() + at + request.size();
            const char* const end = log.c_str() + log.size();
            for (int& v : values) {
                const auto [stop, ec] = std::from_chars(next, end, v);
                if (ec != std::errc()) {
                    return false;
                }
                next = std::min(end, stop + 2);
            }
            const int width = values[2];
            const int height = values[3];
            size = std::pair(width, height);
            return true;
        },
        10s);
    ASSERT_TRUE(drawn && size) << "the program drew nothing on weston: "
                               << app.err().substr(0, 2000);
    EXPECT_EQ(size->first, createdFrame.width);
    EXPECT_EQ(size->second, createdFrame.height);

    // The toolkit draws them with its decoration plugin, loaded for the window it decorates.
    std::ifstream maps("/proc/" + std::to_string(app.pid()) + "/maps");
    const std::string all{std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>()};
    EXPECT_NE(all.find("wayland-decoration-client/"), std::string::npos)
        << "no decoration plugin is loaded";
}

}  // namespace
}  // namespace e2e
