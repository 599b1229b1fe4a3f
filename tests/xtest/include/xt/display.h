// A connection to an X server, for looking at top-level windows the way a user's desktop does
// (through the window manager's properties), reading pixels off the screen, and sending input
// through XTest so that it arrives exactly as a real mouse and keyboard's would.
//
// Xlib stays out of this header so that its macros (None, Bool, Status...) do not leak into
// tests. Methods that wait take a timeout and throw Error when it passes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "xt/geometry.h"
#include "xt/image.h"
#include "xt/wait.h"

// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp): Xlib's own name
struct _XDisplay;

namespace xt {

using WindowId = unsigned long;  // an X window, Xlib's Window

// ICCCM WM_STATE; a window without the property counts as Withdrawn.
enum class WmState
{
    Withdrawn,
    Normal,
    Iconic
};
std::ostream& operator<<(std::ostream& os, WmState s);

class Display
{
public:
    // `name` as in DISPLAY, e.g. Session::displayName().
    explicit Display(const std::string& name);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // For what this class does not cover.
    [[nodiscard]] _XDisplay* raw() const { return m_dpy; }
    [[nodiscard]] WindowId root() const;
    [[nodiscard]] Rect screenRect() const;
    // Round trip to the server: every request sent so far has been handled.
    void sync() const;
    // Round trip to the window manager: it has handled every event the server sent it before,
    // such as a program's request for focus. Throws Error if it does not answer in time.
    void syncWindowManager(Duration timeout = defaultTimeout) const;

    // Polls `condition` with the server in sync before each try; true if it came to hold.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                                 Duration timeout = defaultTimeout) const;

    // ---- Top-level clients, as the window manager lists them (_NET_CLIENT_LIST).
    [[nodiscard]] std::vector<WindowId> clients() const;
    [[nodiscard]] std::optional<WindowId> clientByCaption(std::string_view caption) const;
    // Waits for a client with exactly this caption.
    [[nodiscard]] WindowId findClient(std::string_view caption,
                                      Duration timeout = defaultTimeout) const;
    // Whether the window still exists on the server.
    [[nodiscard]] bool exists(WindowId w) const;

    // ---- Properties of one window.
    // _NET_WM_NAME, else WM_NAME, as UTF-8; empty if it has neither.
    [[nodiscard]] std::string caption(WindowId w) const;
    // The client area in root coordinates.
    [[nodiscard]] Rect clientRect(WindowId w) const;
    [[nodiscard]] std::optional<FrameExtents> frameExtents(WindowId w) const;
    // The frame's outer rectangle: client rectangle plus frame extents (none: the client's).
    [[nodiscard]] Rect frameRect(WindowId w) const;
    // The server's own rectangle of the window's top-level ancestor (under a reparenting window
    // manager, the frame), borders included: a second opinion on frameRect().
    [[nodiscard]] Rect topLevelGeometry(WindowId w) const;
    // _NET_WM_STATE as atom names, e.g. "_NET_WM_STATE_HIDDEN".
    [[nodiscard]] std::set<std::string> netWmState(WindowId w) const;
    [[nodiscard]] WmState wmState(WindowId w) const;
    // _NET_WM_ICON as width, height and pixels of each size; empty if none. Openbox gives
    // a window without an icon its own default one (see Session::windowManagerIcon()).
    [[nodiscard]] std::vector<unsigned long> icon(WindowId w) const;
    [[nodiscard]] bool hasIconPixmap(WindowId w) const;  // the older icon, in WM_HINTS
    // Viewable: mapped, and so are all its ancestors.
    [[nodiscard]] bool mapped(WindowId w) const;
    // Any other 32-bit property: its items (empty if the window has none), or its atoms' names.
    [[nodiscard]] std::vector<unsigned long> cardinals(WindowId w,
                                                       const std::string& property) const;
    [[nodiscard]] std::set<std::string> atomNames(WindowId w, const std::string& property) const;
    [[nodiscard]] std::optional<WindowId> transientFor(WindowId w) const;
    [[nodiscard]] std::optional<int> pid(WindowId w) const;      // _NET_WM_PID
    [[nodiscard]] std::optional<WindowId> activeWindow() const;  // _NET_ACTIVE_WINDOW
    // The name of the window manager that manages the screen (_NET_SUPPORTING_WM_CHECK).
    [[nodiscard]] std::optional<std::string> windowManager() const;
    // The viewable children of the root, bottom to top: client frames, menus, popups.
    [[nodiscard]] std::vector<WindowId> viewableTopLevels() const;

    // ---- Pixels, as shown on the screen.
    // `area` in root coordinates, inside the screen; the image's (0,0) is its top-left.
    [[nodiscard]] Image grab(const Rect& area) const;

    // Whether this client could grab the pointer and the keyboard now, as any program may when
    // no other holds them; a grab it gets is released at once.
    [[nodiscard]] bool canGrabInput() const;
    // Holds the pointer for this client, as a program in the middle of a drag does, until
    // releasePointer(); false if another client holds it already.
    [[nodiscard]] bool grabPointer() const;
    void releasePointer() const;

    // ---- Input, through XTest. Each call returns once the server has processed the events.
    void moveMouse(int x, int y) const;
    void moveMouse(Point p) const { moveMouse(p.x, p.y); }
    // Onto an X screen of the display (0 is the first), at `p` there.
    void moveMouseToScreen(int screen, Point p) const;
    void buttonDown(int button = 1) const;
    void buttonUp(int button = 1) const;
    void click(int x, int y, int button = 1) const;
    void click(Point p, int button = 1) const { click(p.x, p.y, button); }
    // A keysym name as XStringToKeysym knows it: "Return", "Escape", "F4", "a", "space".
    void pressKey(std::string_view keysym) const;
    // A chord such as "alt+F4" or "ctrl+shift+Tab": the modifiers (ctrl, alt, shift, super, or
    // any keysym name) are held down in order while the last key is pressed, then released.
    void pressKeys(std::string_view chord) const;
    // Printable ASCII, '\n' and '\t', typed one key at a time with Shift where it is needed.
    void typeText(std::string_view text) const;

    // Destroys another client's window, as xdotool windowclose or a hostile client does; the
    // window's owner is told only that it is gone.
    void destroyWindow(WindowId w) const;
    // Unmaps another client's window, as xdotool windowunmap does: the window manager lets it go.
    void unmapWindow(WindowId w) const;
    // A DestroyNotify for `w` sent to its owner with XSendEvent: a forgery the server marks as
    // sent, for a window that is still there.
    void forgeDestroyNotify(WindowId w) const;
    // `count` ClientMessages of the type `type` sent to `w`, as another client may send them.
    void sendClientMessages(WindowId w, const std::string& type, int count) const;

    // ---- Requests to the window manager (EWMH client messages to the root).
    void requestClose(WindowId w) const;  // _NET_CLOSE_WINDOW
    // Asks for `w` to be iconified, as a taskbar does (ICCCM WM_CHANGE_STATE).
    void iconify(WindowId w) const;
    // _NET_MOVERESIZE_WINDOW with north-west gravity: (x, y) is where the frame's outer top-left
    // goes; width and height are the client area's.
    void moveResize(WindowId w, int x, int y, int width, int height) const;
    // Asks for focus as a pager would, which the window manager grants at once
    // (_NET_ACTIVE_WINDOW); waits until it is the active window.
    void activate(WindowId w, Duration timeout = defaultTimeout) const;
    // Opens the window manager's window menu for `w` with the keyboard (activating w first, then
    // Alt+Space, which the session's openbox binds to its client menu) and waits until the menu
    // is on the screen; returns the menu's window. Keys pressed next go to the menu: an entry is
    // chosen by its letter ("c" closes) or with Up/Down and Return (Up first wraps to Close).
    // A click on the title bar's icon (its left end) opens the same menu.
    // NOLINTNEXTLINE(modernize-use-nodiscard): the menu's window is seldom needed
    WindowId openWindowMenu(WindowId w, Duration timeout = defaultTimeout) const;
    // The centre of the close button in the title bar, in root coordinates. The session's theme
    // draws it at the title bar's right end as a square centred in the bar's height.
    [[nodiscard]] Point closeButton(WindowId w) const;

private:
    [[nodiscard]] unsigned long atom(const char* name) const;
    void sendToRoot(WindowId w, const char* message, const std::vector<long>& data) const;
    void key(unsigned int keycode, bool down) const;
    void tapKeysym(unsigned long keysym) const;

    _XDisplay* m_dpy = nullptr;
};

}  // namespace xt
