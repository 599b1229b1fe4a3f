/*
 * Drives the main window and its colour dialog with clicks and keys, then judges the outcome by
 * what the screen shows. accept and cancel chain the smaller steps: open the dialog, expand it,
 * type a colour, answer, check the main window's fill. Opening, expanding and answering wait for
 * their effect before the next input goes out, and a missed deadline throws Error.
 */
#include "xt/app_driver.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "xt/main_window.h"

namespace xt {

AppDriver::AppDriver(const Desktop& desktop, WindowId mainWindow, int slowdown)
    : m_desktop(desktop), m_main(mainWindow), m_slowdown(slowdown)
{}

// Members are initialised in declaration order, whatever this list says, so m_over has to be
// declared before m_desktop, which is made from it.
AppDriver::AppDriver(const Display& display, WindowId mainWindow, int slowdown)
    : m_over(desktopOver(display)), m_desktop(*m_over), m_main(mainWindow), m_slowdown(slowdown)
{}

void AppDriver::waitShown() const
{
    if (!m_desktop.waitUntil([&] { return m_desktop.mapped(m_main); }, timeout())) {
        throw Error("the main window was not mapped");
    }
    expectFill(main_window::white);
}

void AppDriver::clickButton() const
{
    // Read afresh for each click, so a moved window is still hit. With the client at (30, 50) the
    // button starts at (42, 62) and the click lands on (111, 87).
    const Rect client = m_desktop.clientRect(m_main);
    m_desktop.click(main_window::button.translated(client.x, client.y).centre());
}

WindowId AppDriver::openDialog() const
{
    clickButton();
    return waitForDialog();
}

WindowId AppDriver::waitForDialog(const std::string& caption) const
{
    // Being listed is not enough: pressKeys names no window, so keys sent before the dialog is
    // active would go elsewhere.
    const WindowId dialog = m_desktop.findClient(caption, timeout());
    if (!m_desktop.waitUntil(
            [&] { return m_desktop.mapped(dialog) && m_desktop.activeWindow() == dialog; },
            timeout())) {
        throw Error("the colour dialog was listed but never shown with the focus");
    }
    return dialog;
}

void AppDriver::expand(WindowId dialog) const
{
    // Taken before the key press, because only growth beyond this width counts as opened; the
    // dialog must still be narrow here.
    const int width = m_desktop.clientRect(dialog).width;
    m_desktop.pressKeys("alt+d");
    if (!m_desktop.waitUntil([&] { return m_desktop.clientRect(dialog).width > width; },
                             timeout())) {
        throw Error("the colour dialog did not open its editor on Alt+D");
    }
}

void AppDriver::typeColour(Rgb colour) const
{
    m_desktop.pressKeys("alt+x");
    // Alt+X selects the text only when the field did not have the focus already.
    m_desktop.pressKeys("ctrl+a");
    // The typed text replaces the selection: 0x336699 becomes "0x336699", then "#336699".
    m_desktop.typeText(toHex(colour).replace(0, 2, "#"));
}

namespace {

long pixelsOf(const Image& image, Rgb colour)
{
    long count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

void AppDriver::addToCustom(WindowId dialog, Rgb colour) const
{
    // A swatch is some 15 pixels square; nothing else of that colour appears meanwhile.
    constexpr long swatchPixels = 100;
    // The colour may already show elsewhere in the dialog, so only the increase counts: 400 pixels
    // before means at least 500 after. A swatch that had the colour already adds nothing.
    const long before = pixelsOf(m_desktop.grab(m_desktop.clientRect(dialog)), colour);
    m_desktop.pressKeys("alt+a");
    if (!m_desktop.waitUntil(
            [&] {
                return pixelsOf(m_desktop.grab(m_desktop.clientRect(dialog)), colour) >=
                       before + swatchPixels;
            },
            timeout())) {
        throw Error("no custom swatch shows " + toHex(colour) + " after Alt+A");
    }
}

void AppDriver::accept(Rgb colour) const
{
    const WindowId dialog = openDialog();
    expand(dialog);
    typeColour(colour);
    answer(dialog, "Return");
    expectFill(colour);
}

void AppDriver::cancel(Rgb colour, Rgb shown) const
{
    const WindowId dialog = openDialog();
    expand(dialog);
    typeColour(colour);
    answer(dialog, "Escape");
    // `colour` should differ from `shown`, or this check cannot tell a cancelled dialog from an
    // accepted one.
    expectFill(shown);
}

void AppDriver::answer(WindowId dialog, const char* key) const
{
    // The key goes to whatever has the focus; `dialog` serves only to see the window leave the
    // client list.
    m_desktop.pressKey(key);
    const auto listed = [&] {
        const std::vector<WindowId> clients = m_desktop.clients();
        return std::find(clients.begin(), clients.end(), dialog) != clients.end();
    };
    if (!m_desktop.waitUntil([&] { return !listed(); }, timeout())) {
        throw Error(std::string("the colour dialog stayed open after ") + key);
    }
}

void AppDriver::expectFill(Rgb colour) const
{
    // Kept outside the lambda for the failure message. The lambda returns false only when this
    // holds a mismatch.
    std::optional<Mismatch> last;
    Rect client;
    const bool filled = m_desktop.waitUntil(
        [&] {
            client = m_desktop.clientRect(m_main);
            const Image image = m_desktop.grab(client);
            last = image.firstMismatch(colour, main_window::button);
            return !last;
        },
        timeout());
    if (!filled) {
        std::ostringstream os;
        os << "the client area " << client << " is not filled with " << toHex(colour) << ": "
           << *last;
        throw Error(os.str());
    }
}

void AppDriver::close() const
{
    // Only asks; waiting for the window or the program to go is left to the caller.
    m_desktop.requestClose(m_main);
}

}  // namespace xt
