#include "platform/x11/x11_startup.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include <fontconfig/fontconfig.h>

#include "platform/x11/frame_extents.h"

namespace fw {

namespace {

// The toolkit makes its own choice later, from the same inputs. Only a plain X11 start on the
// display of the environment is answered early; in any doubt the probe stays out of the way.
bool toolkitWillUseX11(std::span<const std::string> args)
{
    const bool chosenOnCommandLine =
        std::any_of(args.begin(), args.end(),
                    [](const std::string& a) { return a == "-platform" || a == "-display"; });
    if (chosenOnCommandLine) {
        return false;
    }
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return display != nullptr && *display != '\0' && (wayland == nullptr || *wayland == '\0') &&
           (platform == nullptr || std::string_view(platform) == "xcb");
}

}  // namespace

std::unique_ptr<X11StartupProbe> X11StartupProbe::startIfLikely(
    std::span<const std::string> toolkitArgs)
{
    return toolkitWillUseX11(toolkitArgs) ? std::make_unique<X11StartupProbe>() : nullptr;
}

X11StartupProbe::X11StartupProbe()
{
    // The frame's answer is mostly waiting on the X server and the window manager. The font
    // configuration is work, done as the toolkit's font database would do it (FcInit loads it
    // once per process); it slows the toolkit's own start beside it, but by less than it saves.
    std::promise<std::optional<QMargins>> frame;
    m_frame = frame.get_future().share();
    try {
        m_thread = std::jthread([answer = std::move(frame)]() mutable {
            answer.set_value(askNormalFrame());
            FcInit();
        });
    } catch (const std::system_error&) {
        // No thread to be had (a thread or memory limit): the toolkit's own path does without.
        m_frame = {};
    }
}

std::optional<QMargins> X11StartupProbe::normalFrame() const
{
    return m_frame.valid() ? m_frame.get() : std::nullopt;
}

void X11StartupProbe::awaitFontConfiguration()
{
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

}  // namespace fw
