// The toolkit on an X server: what the program asks the server and the window manager itself,
// where the toolkit has no way to ask.
#pragma once

#include <memory>

#include "platform/generic_platform.h"
#include "platform/x11/lost_window_watch.h"
#include "platform/x11/unknown_messages.h"
#include "platform/x11/x11_startup.h"

struct xcb_connection_t;

namespace fw {

class X11Platform final : public GenericPlatform
{
public:
    // Empty when the toolkit has no X connection of its own. `early` is what was asked while the
    // toolkit started, or null.
    [[nodiscard]] static std::unique_ptr<X11Platform> make(std::unique_ptr<X11StartupProbe> early);
    ~X11Platform() override;
    X11Platform(const X11Platform&) = delete;
    X11Platform& operator=(const X11Platform&) = delete;
    X11Platform(X11Platform&&) = delete;
    X11Platform& operator=(X11Platform&&) = delete;

    [[nodiscard]] QMargins frameMarginsBeforeMap(Qt::WindowFlags flags) const override;
    [[nodiscard]] std::optional<QPoint> pointerInWindow(const QWidget& widget) const override;
    [[nodiscard]] bool trueColourScreen() const override;
    [[nodiscard]] std::unique_ptr<ScreenPicker> makeScreenPicker(QWidget& dialog) const override;
    [[nodiscard]] QString portalParent(QWidget& window) const override;
    void flush() override;
    void finishStart() override;

private:
    X11Platform(xcb_connection_t* connection, std::string displayName,
                std::unique_ptr<X11StartupProbe> early);

    xcb_connection_t* m_connection;  // the toolkit's, which outlives this
    std::string m_displayName;
    std::unique_ptr<X11StartupProbe> m_early;
    LostWindowWatch m_lostWindows;
    UnknownMessageLines m_unknownMessages;
};

}  // namespace fw
