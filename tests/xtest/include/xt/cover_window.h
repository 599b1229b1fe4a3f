// A window of the test's own over the program under test.
#pragma once

#include <string>

#include "xt/display.h"

namespace xt {

// A plain window of one colour that the X server paints by itself, for covering part of the
// screen and uncovering it again. Override-redirect by default, so no window manager moves,
// decorates or focuses it and it stays exactly where it is put.
class CoverWindow
{
public:
    enum class Kind
    {
        OverrideRedirect,
        Managed  // a normal top-level with a caption, framed and placed by the window manager
    };

    CoverWindow(const Display& display, const Rect& area, Rgb colour,
                Kind kind = Kind::OverrideRedirect, const std::string& caption = "xt cover");
    ~CoverWindow();
    CoverWindow(const CoverWindow&) = delete;
    CoverWindow& operator=(const CoverWindow&) = delete;

    [[nodiscard]] WindowId id() const { return m_window; }
    // Map / unmap, and wait until the window is (no longer) viewable.
    void show(Duration timeout = defaultTimeout);
    void hide(Duration timeout = defaultTimeout);
    // Whether the window manager has asked a Managed window to close (WM_DELETE_WINDOW) since
    // the last call, as it does for a close button, Alt+F4 or a close request.
    [[nodiscard]] bool closeRequested() const;
    // The text of the keys a Managed window received since the last call ("\r" for Return).
    [[nodiscard]] std::string typedText() const;

private:
    const Display& m_display;
    WindowId m_window = 0;
};

}  // namespace xt
