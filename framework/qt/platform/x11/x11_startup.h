// What the program can learn from an X server while the toolkit is still starting: the frame the
// window manager puts around a normal window, and the font configuration the first paint needs.
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>

#include <QMargins>

namespace fw {

class X11StartupProbe
{
public:
    // Starts asking on a thread of its own when the toolkit is going to use X11 with these
    // arguments; null otherwise, and the usual path is taken later.
    [[nodiscard]] static std::unique_ptr<X11StartupProbe> startIfLikely(
        std::span<const std::string> toolkitArgs);
    X11StartupProbe();

    // The frame around a normal top-level window, as the window manager answered; empty when it
    // was not asked or there is no window manager to answer. Waits for the answer.
    [[nodiscard]] std::optional<QMargins> normalFrame() const;

    // Waits for the font configuration, read after the answer: once the main window's map request
    // is out, the toolkit's font database needs it.
    void awaitFontConfiguration();

private:
    std::shared_future<std::optional<QMargins>> m_frame;
    std::jthread m_thread;
};

}  // namespace fw
