/*
 * Puts a plain coloured window on the screen for tests to cover things with or to act on as a
 * client. The constructor only creates the window; show and hide map and withdraw it and wait
 * until the server reports the change. No event loop runs, so key presses and close requests pile
 * up in the connection's queue until typedText or closeRequested takes them out.
 */
#include "xt/cover_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace xt {

CoverWindow::CoverWindow(const Display& display, const Rect& area, Rgb colour, Kind kind,
                         const std::string& caption)
    : m_display(display)
{
    ::Display* dpy = display.raw();
    const int screen = DefaultScreen(dpy);
    XColor exact{};
    // X colours have 16 bits a channel; multiplying by 0x101 repeats the byte, so 0x80 becomes
    // 0x8080 and 0xFF the full 0xFFFF.
    exact.red = static_cast<unsigned short>(((colour >> 16U) & 0xFFU) * 0x101U);
    exact.green = static_cast<unsigned short>(((colour >> 8U) & 0xFFU) * 0x101U);
    exact.blue = static_cast<unsigned short>((colour & 0xFFU) * 0x101U);
    if (!XAllocColor(dpy, DefaultColormap(dpy, screen), &exact)) {
        throw Error("cannot allocate the colour " + toHex(colour));
    }

    // With a background pixel the server repaints the window itself; no event loop is needed.
    XSetWindowAttributes attributes{};
    attributes.background_pixel = exact.pixel;
    // An override-redirect window bypasses the window manager, so it gets no frame and needs none
    // of the properties set for a managed one below.
    attributes.override_redirect = kind == Kind::OverrideRedirect ? True : False;
    m_window = XCreateWindow(dpy, display.root(), area.x, area.y, static_cast<unsigned>(area.width),
                             static_cast<unsigned>(area.height), 0, CopyFromParent, InputOutput,
                             CopyFromParent, CWBackPixel | CWOverrideRedirect, &attributes);
    if (kind == Kind::Managed) {
        XStoreName(dpy, m_window, caption.c_str());
        XChangeProperty(dpy, m_window, XInternAtom(dpy, "_NET_WM_NAME", False),
                        XInternAtom(dpy, "UTF8_STRING", False), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(caption.data()),
                        static_cast<int>(caption.size()));
        // Asking to be placed where it was created keeps the window manager's placement out.
        XSizeHints hints{};
        hints.flags = USPosition | USSize;
        hints.x = area.x;
        hints.y = area.y;
        hints.width = area.width;
        hints.height = area.height;
        XSetWMNormalHints(dpy, m_window, &hints);
        // Without WM_DELETE_WINDOW a close request would make the window manager kill the
        // client, that is the test's own connection.
        Atom deleteWindow = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
        XSetWMProtocols(dpy, m_window, &deleteWindow, 1);
        // Only a managed window selects key presses, so typedText stays empty for the other kind.
        XSelectInput(dpy, m_window, KeyPressMask);
    }
    display.sync();
}

CoverWindow::~CoverWindow()
{
    XDestroyWindow(m_display.raw(), m_window);
    m_display.sync();
}

void CoverWindow::show(Duration timeout)
{
    XMapRaised(m_display.raw(), m_window);
    if (!m_display.waitUntil([&] { return m_display.mapped(m_window); }, timeout)) {
        throw Error("the cover window did not appear within " + std::to_string(timeout.count()) +
                    " ms");
    }
}

void CoverWindow::hide(Duration timeout)
{
    ::Display* dpy = m_display.raw();
    // Withdrawing also sends the root a synthetic UnmapNotify, which tells the window manager to
    // let go of the window; a plain unmap would not.
    XWithdrawWindow(dpy, m_window, DefaultScreen(dpy));
    if (!m_display.waitUntil([&] { return !m_display.mapped(m_window); }, timeout)) {
        throw Error("the cover window did not go within " + std::to_string(timeout.count()) +
                    " ms");
    }
}

bool CoverWindow::closeRequested() const
{
    ::Display* dpy = m_display.raw();
    const Atom deleteWindow = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    m_display.sync();
    bool requested = false;
    XEvent event;
    // Each matching event is removed from the queue, so a request is reported once. The loop runs
    // on after a hit, so that repeated requests do not show up in the next call.
    while (XCheckTypedWindowEvent(dpy, m_window, ClientMessage, &event)) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access): Xlib's events are a union
        requested = requested || static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow;
    }
    return requested;
}

std::string CoverWindow::typedText() const
{
    m_display.sync();
    std::string text;
    XEvent event;
    while (XCheckTypedWindowEvent(m_display.raw(), m_window, KeyPress, &event)) {
        // Keys such as Shift yield no characters and add nothing. The array's last byte is kept
        // out of the lookup.
        char buffer[8] = {};
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access): Xlib's events are a union
        const int length = XLookupString(&event.xkey, buffer, sizeof buffer - 1, nullptr, nullptr);
        text.append(buffer, static_cast<size_t>(std::max(length, 0)));
    }
    return text;
}

}  // namespace xt
