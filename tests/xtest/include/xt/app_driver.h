// Drives the program's main window and its colour dialog as a user would, through the bed's
// desktop alone: window lookup, clicks, keys and pixels.
#pragma once

#include <memory>
#include <string>

#include "xt/desktop.h"
#include "xt/image.h"
#include "xt/main_window.h"
#include "xt/wait.h"

namespace xt {

// Timeouts scale with `slowdown` for runs under a checker that makes the program many times
// slower. The waits throw Error with what was seen.
class AppDriver
{
public:
    AppDriver(const Desktop& desktop, WindowId mainWindow, int slowdown = 1);
    // On the X11 lane, through a display of the caller's.
    AppDriver(const Display& display, WindowId mainWindow, int slowdown = 1);

    [[nodiscard]] Duration timeout() const { return defaultTimeout * m_slowdown; }

    // Waits until the main window is mapped and painted white around its button.
    void waitShown() const;
    // Clicks the button, the way the tests open the dialog unless they test another way.
    void clickButton() const;
    // Waits until the dialog is listed and shown with the focus, however it was opened; returns
    // it. Keys sent before the window manager has focused it would go to the main window. Its
    // caption is the English one unless the program runs in another language.
    [[nodiscard]] WindowId waitForDialog(
        const std::string& caption = main_window::dialogCaption) const;
    // Clicks the button and waits for the dialog.
    [[nodiscard]] WindowId openDialog() const;
    // Alt+D: opens the dialog's editor, and waits until the dialog has grown to show it. The
    // button's mnemonic clicks it only after a short animation, and keys sent meanwhile would
    // reach controls that are still hidden.
    void expand(WindowId dialog) const;
    // Alt+X goes to the editor's text field, Ctrl+A selects what it holds, and `colour` is
    // typed over it as #RRGGBB.
    void typeColour(Rgb colour) const;
    // Alt+A: adds the dialog's colour, `colour`, to the custom colours, and waits until a
    // custom swatch shows it.
    void addToCustom(WindowId dialog, Rgb colour) const;
    // Presses `key` in the dialog and waits until the window manager no longer lists it.
    void answer(WindowId dialog, const char* key) const;
    // A whole opening: opens the dialog, types `colour` and accepts it with Enter, then waits
    // for the main window to show it.
    void accept(Rgb colour) const;
    // Opens the dialog, types `colour`, and cancels with Esc: the fill stays `shown`.
    void cancel(Rgb colour, Rgb shown) const;
    // Waits until the whole client area outside the button shows `colour`.
    void expectFill(Rgb colour) const;
    // Asks the window manager to close the main window.
    void close() const;

private:
    std::unique_ptr<Desktop> m_over;  // when made over a display
    const Desktop& m_desktop;
    WindowId m_main;
    int m_slowdown;
};

}  // namespace xt
