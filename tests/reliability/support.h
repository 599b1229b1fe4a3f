// What the reliability tests of the real program share: its place on the screen, a scratch
// directory, and opening and answering its colour dialog through the X server.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "proc.h"
#include "xt/display.h"
#include "xt/session.h"
#include "xt/temp_dir.h"

namespace rel {

inline constexpr const char* mainCaption = "MFC Colour dialog";
inline constexpr const char* dialogCaption = "Colour";
inline constexpr xt::Rect button = xt::Rect::fromEdges(12, 12, 150, 62);  // client coordinates

[[nodiscard]] std::string program();

// A directory of the test's own, outside the session's user directories, removed at the end.
class ScratchDir : public xt::TempDir
{
public:
    ScratchDir() : xt::TempDir("reliability") {}
};

// Drives the program's main window and its dialog through the X server. Timeouts scale with
// `slowdown` for runs under a checker that makes the program many times slower.
class Driver
{
public:
    Driver(const xt::Display& display, xt::WindowId mainWindow, int slowdown = 1);

    [[nodiscard]] xt::Duration timeout() const { return xt::defaultTimeout * m_slowdown; }

    // Waits until the main window is mapped and painted white around its button.
    void waitShown() const;
    // Clicks the button and waits until the dialog is up with the focus; returns it.
    [[nodiscard]] xt::WindowId openDialog() const;
    // Alt+D: opens the dialog's editor, and waits until the dialog has grown to show it. The
    // button's mnemonic clicks it only after a short animation, and keys sent meanwhile would
    // reach controls that are still hidden.
    void expand(xt::WindowId dialog) const;
    // Alt+X goes to the editor's text field, Ctrl+A selects what it holds, and `colour` is
    // typed over it as #RRGGBB.
    void typeColour(xt::Rgb colour) const;
    // Alt+A: adds the dialog's colour, `colour`, to the custom colours, and waits until a
    // custom swatch shows it.
    void addToCustom(xt::WindowId dialog, xt::Rgb colour) const;
    // Presses `key` in the dialog and waits until the window manager no longer lists it.
    void answer(xt::WindowId dialog, const char* key) const;
    // A whole opening: opens the dialog, types `colour` and accepts it with Enter, then waits
    // for the main window to show it.
    void accept(xt::Rgb colour) const;
    // Opens the dialog, types `colour`, and cancels with Esc: the fill stays `shown`.
    void cancel(xt::Rgb colour, xt::Rgb shown) const;
    // Waits until the whole client area outside the button shows `colour`.
    void expectFill(xt::Rgb colour) const;
    // Asks the window manager to close the main window.
    void close() const;

private:
    const xt::Display& m_display;
    xt::WindowId m_main;
    int m_slowdown;
};

}  // namespace rel
