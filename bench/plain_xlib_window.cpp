// The machine's floor for the benchmarks: a bare Xlib window the size and colour of the main
// window. The server paints its white background by itself; the program draws nothing and ends
// when the window manager asks the window to close.
//
//   plain-xlib-window [CLIENT_WIDTHxCLIENT_HEIGHT]
//
// The frame's outer top-left goes to (25,25), as the main window's does; the client size comes
// from the command line because only the window manager knows its frame's size.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "size_arg.h"

namespace {

constexpr int frameX = 25;
constexpr int frameY = 25;

}  // namespace

int main(int argc, char** argv)
{
    long width = 385;
    long height = 175;
    if (argc > 2 || (argc == 2 && !parseSize(argv[1], width, height))) {
        std::fprintf(stderr, "usage: %s [WIDTHxHEIGHT]\n", argv[0]);
        return 2;
    }
    Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr) {
        std::fprintf(stderr, "%s: cannot open display\n", argv[0]);
        return 1;
    }
    const int screen = DefaultScreen(dpy);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = WhitePixel(dpy, screen);
    const Window window =
        XCreateWindow(dpy, RootWindow(dpy, screen), frameX, frameY, static_cast<unsigned>(width),
                      static_cast<unsigned>(height), 0, CopyFromParent, InputOutput, CopyFromParent,
                      CWBackPixel, &attributes);

    // North-west gravity with a program-given position: the window manager puts the frame's
    // outer top-left where asked.
    XSizeHints hints{};
    hints.flags = PPosition | PWinGravity;
    hints.x = frameX;
    hints.y = frameY;
    hints.win_gravity = NorthWestGravity;
    XSetWMNormalHints(dpy, window, &hints);

    const char* title = "Plain Xlib window";
    XStoreName(dpy, window, title);
    XChangeProperty(dpy, window, XInternAtom(dpy, "_NET_WM_NAME", False),
                    XInternAtom(dpy, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title),
                    static_cast<int>(std::strlen(title)));
    Atom deleteWindow = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(dpy, window, &deleteWindow, 1);

    XMapWindow(dpy, window);
    for (;;) {
        XEvent event;
        XNextEvent(dpy, &event);
        if (event.type != ClientMessage) {
            continue;
        }
        // Xlib hands out events as a union; the type says which member is there.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access): Xlib's events are a union
        if (static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow) {
            break;
        }
    }
    XDestroyWindow(dpy, window);
    XCloseDisplay(dpy);
    return 0;
}
