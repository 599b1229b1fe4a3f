#include "xt/app_driver.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "xt/main_window.h"

namespace xt {

AppDriver::AppDriver(const Display& display, WindowId mainWindow, int slowdown)
    : m_display(display), m_main(mainWindow), m_slowdown(slowdown)
{}

void AppDriver::waitShown() const
{
    if (!m_display.waitUntil([&] { return m_display.mapped(m_main); }, timeout())) {
        throw Error("the main window was not mapped");
    }
    expectFill(main_window::white);
}

void AppDriver::clickButton() const
{
    const Rect client = m_display.clientRect(m_main);
    m_display.click(main_window::button.translated(client.x, client.y).centre());
}

WindowId AppDriver::openDialog() const
{
    clickButton();
    return waitForDialog();
}

WindowId AppDriver::waitForDialog(const std::string& caption) const
{
    const WindowId dialog = m_display.findClient(caption, timeout());
    if (!m_display.waitUntil(
            [&] { return m_display.mapped(dialog) && m_display.activeWindow() == dialog; },
            timeout())) {
        throw Error("the colour dialog was listed but never shown with the focus");
    }
    return dialog;
}

void AppDriver::expand(WindowId dialog) const
{
    const int width = m_display.clientRect(dialog).width;
    m_display.pressKeys("alt+d");
    if (!m_display.waitUntil([&] { return m_display.clientRect(dialog).width > width; },
                             timeout())) {
        throw Error("the colour dialog did not open its editor on Alt+D");
    }
}

void AppDriver::typeColour(Rgb colour) const
{
    m_display.pressKeys("alt+x");
    // Alt+X selects the text only when the field did not have the focus already.
    m_display.pressKeys("ctrl+a");
    m_display.typeText(toHex(colour).replace(0, 2, "#"));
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
    const long before = pixelsOf(m_display.grab(m_display.clientRect(dialog)), colour);
    m_display.pressKeys("alt+a");
    if (!m_display.waitUntil(
            [&] {
                return pixelsOf(m_display.grab(m_display.clientRect(dialog)), colour) >=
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
    expectFill(shown);
}

void AppDriver::answer(WindowId dialog, const char* key) const
{
    m_display.pressKey(key);
    const auto listed = [&] {
        const std::vector<WindowId> clients = m_display.clients();
        return std::find(clients.begin(), clients.end(), dialog) != clients.end();
    };
    if (!m_display.waitUntil([&] { return !listed(); }, timeout())) {
        throw Error(std::string("the colour dialog stayed open after ") + key);
    }
}

void AppDriver::expectFill(Rgb colour) const
{
    std::optional<Mismatch> last;
    Rect client;
    const bool filled = m_display.waitUntil(
        [&] {
            client = m_display.clientRect(m_main);
            const Image image = m_display.grab(client);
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
    m_display.requestClose(m_main);
}

}  // namespace xt
