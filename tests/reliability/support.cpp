#include "support.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace rel {

std::string program()
{
    return COLOUR_DIALOG_EXE;
}

Driver::Driver(const xt::Display& display, xt::WindowId mainWindow, int slowdown)
    : m_display(display), m_main(mainWindow), m_slowdown(slowdown)
{}

void Driver::waitShown() const
{
    if (!m_display.waitUntil([&] { return m_display.mapped(m_main); }, timeout())) {
        throw xt::Error("the main window was not mapped");
    }
    expectFill(0xFFFFFF);
}

xt::WindowId Driver::openDialog() const
{
    const xt::Rect client = m_display.clientRect(m_main);
    m_display.click(button.translated(client.x, client.y).centre());
    const xt::WindowId dialog = m_display.findClient(dialogCaption, timeout());
    // Keys sent before the window manager has given it the focus would go to the main window.
    if (!m_display.waitUntil(
            [&] { return m_display.mapped(dialog) && m_display.activeWindow() == dialog; },
            timeout())) {
        throw xt::Error("the colour dialog was listed but never shown with the focus");
    }
    return dialog;
}

void Driver::expand(xt::WindowId dialog) const
{
    const int width = m_display.clientRect(dialog).width;
    m_display.pressKeys("alt+d");
    if (!m_display.waitUntil([&] { return m_display.clientRect(dialog).width > width; },
                             timeout())) {
        throw xt::Error("the colour dialog did not open its editor on Alt+D");
    }
}

void Driver::typeColour(xt::Rgb colour) const
{
    m_display.pressKeys("alt+x");
    // Alt+X selects the text only when the field did not have the focus already.
    m_display.pressKeys("ctrl+a");
    m_display.typeText(xt::toHex(colour).replace(0, 2, "#"));
}

namespace {

long pixelsOf(const xt::Image& image, xt::Rgb colour)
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

void Driver::addToCustom(xt::WindowId dialog, xt::Rgb colour) const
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
        throw xt::Error("no custom swatch shows " + xt::toHex(colour) + " after Alt+A");
    }
}

void Driver::accept(xt::Rgb colour) const
{
    const xt::WindowId dialog = openDialog();
    expand(dialog);
    typeColour(colour);
    answer(dialog, "Return");
    expectFill(colour);
}

void Driver::cancel(xt::Rgb colour, xt::Rgb shown) const
{
    const xt::WindowId dialog = openDialog();
    expand(dialog);
    typeColour(colour);
    answer(dialog, "Escape");
    expectFill(shown);
}

void Driver::answer(xt::WindowId dialog, const char* key) const
{
    m_display.pressKey(key);
    const auto listed = [&] {
        const std::vector<xt::WindowId> clients = m_display.clients();
        return std::find(clients.begin(), clients.end(), dialog) != clients.end();
    };
    if (!m_display.waitUntil([&] { return !listed(); }, timeout())) {
        throw xt::Error(std::string("the colour dialog stayed open after ") + key);
    }
}

void Driver::expectFill(xt::Rgb colour) const
{
    std::optional<xt::Mismatch> last;
    xt::Rect client;
    const bool filled = m_display.waitUntil(
        [&] {
            client = m_display.clientRect(m_main);
            const xt::Image image = m_display.grab(client);
            last = image.firstMismatch(colour, button);
            return !last;
        },
        timeout());
    if (!filled) {
        std::ostringstream os;
        os << "the client area " << client << " is not filled with " << xt::toHex(colour) << ": "
           << *last;
        throw xt::Error(os.str());
    }
}

void Driver::close() const
{
    m_display.requestClose(m_main);
}

}  // namespace rel
