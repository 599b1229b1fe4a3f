#include "xt/display.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <ostream>
#include <sstream>

#include "chord.h"

namespace xt {

namespace {

// Xlib reports errors through one process-wide handler, and its default one exits the process.
// A window that vanishes between two requests is normal here (the program under test may be
// closing), so errors are recorded and the request that caused one reads as failed.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): see above
thread_local int t_lastError = Success;

// Xlib ignores the return value. An error from a request made outside trapped is recorded too, but
// the next trapped call clears it.
int recordError(::Display*, XErrorEvent* event)
{
    t_lastError = event->error_code;
    return 0;
}

// Runs a request and tells whether the server accepted it.
template <typename F>
bool trapped(::Display* dpy, F&& request)
{
    // The first sync brings in errors from earlier requests before the slate is cleared, so they
    // are not blamed on this one. The second is needed because Xlib buffers requests and errors
    // arrive asynchronously.
    XSync(dpy, False);
    t_lastError = Success;
    request();
    XSync(dpy, False);
    return t_lastError == Success;
}

// Frees what Xlib allocated with XFree when the owning pointer goes out of scope, including on an
// early return or a throw.
struct XFreeDeleter
{
    void operator()(void* p) const
    {
        if (p) {
            XFree(p);
        }
    }
};
template <typename T>
using XPtr = std::unique_ptr<T, XFreeDeleter>;

std::string hexId(WindowId w)
{
    std::ostringstream os;
    os << "0x" << std::hex << w;
    return os.str();
}

// The format decides which list is filled; the other stays empty.
struct Property
{
    Atom type = 0;
    int format = 0;
    std::vector<unsigned char> bytes;  // format 8
    std::vector<unsigned long> items;  // format 16 and 32, widened
};

// Reads a property of whatever type. A window that is gone and a property that is not set both
// give nullopt, while a property that is set but empty gives a Property with empty lists.
std::optional<Property> readProperty(::Display* dpy, WindowId w, Atom name)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* raw = nullptr;
    int status = BadImplementation;
    const bool ok = trapped(dpy, [&] {
        // The length counts 32-bit units, so this allows up to 64 MiB in a single request.
        status = XGetWindowProperty(dpy, w, name, 0, 1L << 24, False, AnyPropertyType, &type,
                                    &format, &count, &after, &raw);
    });
    // Takes ownership before the checks below, so the early return frees the data too.
    const XPtr<unsigned char> data(raw);
    if (!ok || status != Success || type == None) {
        return std::nullopt;
    }
    Property p{type, format, {}, {}};
    if (format == 8) {
        p.bytes.assign(raw, raw + count);
    } else if (format == 16) {
        const auto* v = reinterpret_cast<const unsigned short*>(raw);
        p.items.assign(v, v + count);
    } else if (format == 32)  // Xlib hands 32-bit items out as longs
    {
        const auto* v = reinterpret_cast<const unsigned long*>(raw);
        p.items.assign(v, v + count);
    }
    return p;
}

// Latin-1 codes equal the first 256 Unicode code points, so two bytes are enough for the upper
// half: 0xE9 becomes 0xC3 0xA9.
std::string latin1ToUtf8(const std::vector<unsigned char>& bytes)
{
    std::string s;
    for (const unsigned char c : bytes) {
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else {
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return s;
}

// A colour channel's value scaled to eight bits.
unsigned channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0) {
        return 0;
    }
    // With the mask 0xF800 the shift is 11 and the maximum 31, so a channel value of 31 gives 255
    // and 16 gives 131. An empty mask has to be sorted out above, as it would make the maximum
    // zero and the division fail.
    const int shift = std::countr_zero(mask);
    const unsigned long max = mask >> shift;
    return static_cast<unsigned>(((pixel & mask) >> shift) * 255 / max);
}

// Names from chordKeys have been through the alias table already; a second pass leaves them as
// they are, since no resolved name is itself an alias. Keysym names are case-sensitive, so "Tab"
// is found and "tab" is not. An empty name, as from the chord "ctrl+", throws.
unsigned long keysymFor(std::string_view name)
{
    const std::string resolved = detail::keysymName(name);
    const KeySym keysym = XStringToKeysym(resolved.c_str());
    if (keysym == NoSymbol) {
        throw Error("no keysym named \"" + resolved + "\"");
    }
    return keysym;
}

}  // namespace

std::ostream& operator<<(std::ostream& os, WmState s)
{
    switch (s) {
        case WmState::Withdrawn:
            return os << "Withdrawn";
        case WmState::Normal:
            return os << "Normal";
        case WmState::Iconic:
            return os << "Iconic";
    }
    return os << "WmState(" << static_cast<int>(s) << ")";
}

Display::Display(const std::string& name) : m_dpy(XOpenDisplay(name.c_str()))
{
    if (!m_dpy) {
        throw Error("cannot open display \"" + name + "\"");
    }
    // The handler is shared by the whole process, so from here on errors on any other X connection
    // are recorded as well and no longer end the program.
    XSetErrorHandler(recordError);
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(m_dpy, &event, &error, &major, &minor)) {
        // The destructor does not run when the constructor throws, so the connection is closed by
        // hand.
        XCloseDisplay(m_dpy);
        throw Error("display \"" + name + "\" has no XTEST extension");
    }
}

Display::~Display()
{
    XCloseDisplay(m_dpy);
}

WindowId Display::root() const
{
    return DefaultRootWindow(m_dpy);
}

Rect Display::screenRect() const
{
    const int screen = DefaultScreen(m_dpy);
    return {0, 0, DisplayWidth(m_dpy, screen), DisplayHeight(m_dpy, screen)};
}

void Display::sync() const
{
    // False keeps the queued events; CoverWindow reads its key presses and close requests from
    // that queue later.
    XSync(m_dpy, False);
}

void Display::syncWindowManager(Duration timeout) const
{
    // An EWMH window manager answers _NET_REQUEST_FRAME_EXTENTS for a window it does not manage
    // by setting the property, and it handles its events in the order the server sent them.
    XSetWindowAttributes attributes{};
    // The probe is never mapped, so it does not show and stays unmanaged. Each call creates a new
    // one, so an answer to an earlier call cannot be taken for this one's.
    const ::Window probe = XCreateWindow(m_dpy, root(), -10, -10, 1, 1, 0, CopyFromParent,
                                         InputOnly, CopyFromParent, 0, &attributes);
    sendToRoot(probe, "_NET_REQUEST_FRAME_EXTENTS", {});
    const bool answered = waitUntil([&] { return frameExtents(probe).has_value(); }, timeout);
    // Destroyed before the result is looked at, so a timeout does not leave the probe behind.
    XDestroyWindow(m_dpy, probe);
    sync();
    if (!answered) {
        throw Error("the window manager did not answer within " + std::to_string(timeout.count()) +
                    " ms");
    }
}

bool Display::waitUntil(const std::function<bool()>& condition, Duration timeout) const
{
    // Each check starts with a round trip, so the condition sees the effect of all requests this
    // connection has sent.
    return xt::waitUntil(
        [&] {
            sync();
            return condition();
        },
        timeout);
}

unsigned long Display::atom(const char* name) const
{
    return XInternAtom(m_dpy, name, False);
}

// The window manager's own list of the windows it manages. It is empty when no window manager has
// set it, and override-redirect windows such as menus are not in it; viewableTopLevels finds
// those.
std::vector<WindowId> Display::clients() const
{
    const auto p = readProperty(m_dpy, root(), atom("_NET_CLIENT_LIST"));
    if (!p) {
        return {};
    }
    return {p->items.begin(), p->items.end()};
}

std::optional<WindowId> Display::clientByCaption(std::string_view caption) const
{
    // EWMH lists clients oldest first, so of several windows with the same caption the one mapped
    // earliest wins. One that closes during the loop reads as having an empty caption.
    for (const WindowId w : clients()) {
        if (this->caption(w) == caption) {
            return w;
        }
    }
    return std::nullopt;
}

WindowId Display::findClient(std::string_view caption, Duration timeout) const
{
    std::optional<WindowId> found;
    if (waitUntil([&] { return (found = clientByCaption(caption)).has_value(); }, timeout)) {
        return *found;
    }
    // The list is read afresh for the message, so it shows the captions as they are after the
    // timeout.
    std::string seen;
    for (const WindowId w : clients()) {
        seen += (seen.empty() ? "\"" : ", \"") + this->caption(w) + "\"";
    }
    throw Error("no top-level window captioned \"" + std::string(caption) + "\" within " +
                std::to_string(timeout.count()) + " ms; the window manager lists [" + seen + "]");
}

bool Display::exists(WindowId w) const
{
    XWindowAttributes a;
    // Only the error matters here: asking for the attributes of a window that is gone raises
    // BadWindow, and the attributes themselves are thrown away.
    return trapped(m_dpy, [&] { XGetWindowAttributes(m_dpy, w, &a); });
}

// Prefers the EWMH name, which is UTF-8, over the older WM_NAME, and returns UTF-8 in either case.
// A property that is missing, not made of bytes or not convertible passes the turn to the next
// one; if neither serves, the caption is empty, as it also is for a window that is gone.
std::string Display::caption(WindowId w) const
{
    const Atom utf8 = atom("UTF8_STRING");
    for (const char* name : {"_NET_WM_NAME", "WM_NAME"}) {
        auto p = readProperty(m_dpy, w, atom(name));
        if (!p || p->format != 8) {
            continue;
        }
        if (p->type == utf8) {
            return {p->bytes.begin(), p->bytes.end()};
        }
        if (p->type == XA_STRING) {
            return latin1ToUtf8(p->bytes);
        }
        // COMPOUND_TEXT and the like: leave the conversion to Xlib.
        XTextProperty text{p->bytes.data(), p->type, p->format, p->bytes.size()};
        char** list = nullptr;
        int count = 0;
        if (Xutf8TextPropertyToTextList(m_dpy, &text, &list, &count) == Success && count > 0) {
            std::string s(list[0]);
            XFreeStringList(list);
            return s;
        }
    }
    return {};
}

Rect Display::clientRect(WindowId w) const
{
    ::Window rootReturn = 0;
    ::Window child = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    const bool ok = trapped(m_dpy, [&] {
        XGetGeometry(m_dpy, w, &rootReturn, &x, &y, &width, &height, &border, &depth);
        // XGetGeometry's position is relative to the parent, which is the frame once a window
        // manager has reparented the window. Translating the window's own origin overwrites it
        // with root coordinates, while width and height stand.
        XTranslateCoordinates(m_dpy, w, root(), 0, 0, &x, &y, &child);
    });
    if (!ok) {
        throw Error("window " + hexId(w) + " is gone");
    }
    return {x, y, static_cast<int>(width), static_cast<int>(height)};
}

std::optional<FrameExtents> Display::frameExtents(WindowId w) const
{
    const auto p = readProperty(m_dpy, w, atom("_NET_FRAME_EXTENTS"));
    if (!p || p->items.size() != 4) {
        return std::nullopt;
    }
    // EWMH orders the four values left, right, top, bottom.
    const auto at = [&](size_t i) { return static_cast<int>(p->items[i]); };
    return FrameExtents{at(0), at(1), at(2), at(3)};
}

Rect Display::frameRect(WindowId w) const
{
    // A window without frame extents counts as frameless, so its frame is the client area itself.
    return outerRect(clientRect(w), frameExtents(w).value_or(FrameExtents{}));
}

// Climbs from the window to its ancestor directly below the root, normally the window manager's
// frame, and measures that. Unlike frameRect it goes by the real window tree and not by the
// extents the window manager announces.
Rect Display::topLevelGeometry(WindowId w) const
{
    WindowId top = w;
    for (;;) {
        ::Window rootReturn = 0;
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        Status status = 0;
        if (!trapped(m_dpy,
                     [&] {
                         status = XQueryTree(m_dpy, top, &rootReturn, &parent, &children, &count);
                     }) ||
            !status) {
            throw Error("window " + hexId(w) + " is gone");
        }
        const XPtr<::Window> owned(children);
        if (parent == rootReturn || parent == None) {
            break;
        }
        top = parent;
    }
    ::Window rootReturn = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (!trapped(m_dpy, [&] {
            XGetGeometry(m_dpy, top, &rootReturn, &x, &y, &width, &height, &border, &depth);
        })) {
        throw Error("window " + hexId(w) + " is gone");
    }
    // X leaves the border out of a window's size but places the window by the border's outer
    // corner, so only the size needs correcting: a width of 100 with a border of 2 gives 104.
    const int b = static_cast<int>(border);
    return {x, y, static_cast<int>(width) + 2 * b, static_cast<int>(height) + 2 * b};
}

// Serves every property made of 32-bit items, atoms and window ids as well as numbers. An empty
// result may mean an empty property, a missing one, another format or a window that is gone.
std::vector<unsigned long> Display::cardinals(WindowId w, const std::string& property) const
{
    auto p = readProperty(m_dpy, w, atom(property.c_str()));
    if (!p || p->format != 32) {
        return {};
    }
    return std::move(p->items);
}

std::set<std::string> Display::atomNames(WindowId w, const std::string& property) const
{
    std::set<std::string> names;
    for (const unsigned long a : cardinals(w, property)) {
        // The name is null for a value that is no valid atom; such a value is skipped.
        if (const XPtr<char> name{XGetAtomName(m_dpy, a)}) {
            names.emplace(name.get());
        }
    }
    return names;
}

std::set<std::string> Display::netWmState(WindowId w) const
{
    return atomNames(w, "_NET_WM_STATE");
}

WmState Display::wmState(WindowId w) const
{
    const auto p = readProperty(m_dpy, w, atom("WM_STATE"));
    // A window the window manager has not taken on has no WM_STATE, so a missing property reads as
    // Withdrawn, and so does a vanished window.
    if (!p || p->items.empty()) {
        return WmState::Withdrawn;
    }
    switch (p->items[0]) {
        case NormalState:
            return WmState::Normal;
        case IconicState:
            return WmState::Iconic;
        default:
            return WmState::Withdrawn;
    }
}

std::vector<unsigned long> Display::icon(WindowId w) const
{
    return cardinals(w, "_NET_WM_ICON");
}

bool Display::hasIconPixmap(WindowId w) const
{
    XWMHints* raw = nullptr;
    if (!trapped(m_dpy, [&] { raw = XGetWMHints(m_dpy, w); }) || !raw) {
        return false;
    }
    const XPtr<XWMHints> hints(raw);
    return (hints->flags & IconPixmapHint) != 0;
}

bool Display::mapped(WindowId w) const
{
    XWindowAttributes a{};
    // IsViewable requires the ancestors to be mapped as well, so a window whose frame is still
    // unmapped does not count yet.
    return trapped(m_dpy, [&] { XGetWindowAttributes(m_dpy, w, &a); }) && a.map_state == IsViewable;
}

std::optional<WindowId> Display::transientFor(WindowId w) const
{
    ::Window owner = 0;
    Status status = 0;
    if (!trapped(m_dpy, [&] { status = XGetTransientForHint(m_dpy, w, &owner); }) || !status) {
        return std::nullopt;
    }
    return owner;
}

std::optional<int> Display::pid(WindowId w) const
{
    const auto p = readProperty(m_dpy, w, atom("_NET_WM_PID"));
    if (!p || p->items.empty()) {
        return std::nullopt;
    }
    return static_cast<int>(p->items[0]);
}

std::optional<WindowId> Display::activeWindow() const
{
    const auto p = readProperty(m_dpy, root(), atom("_NET_ACTIVE_WINDOW"));
    // The property set to None means that no window is active, which callers see the same way as
    // no property at all.
    if (!p || p->items.empty() || p->items[0] == None) {
        return std::nullopt;
    }
    return p->items[0];
}

std::optional<std::string> Display::windowManager() const
{
    const auto check = cardinals(root(), "_NET_SUPPORTING_WM_CHECK");
    // The check window points at itself; a stale one left by a dead manager does not.
    if (check.empty() || cardinals(check[0], "_NET_SUPPORTING_WM_CHECK") != check) {
        return std::nullopt;
    }
    return caption(check[0]);
}

// Lists the root's visible children from the bottom of the stack to the top, override-redirect
// windows included. For a managed window this holds the frame, not the client. A child that
// vanishes between the two requests is left out.
std::vector<WindowId> Display::viewableTopLevels() const
{
    ::Window rootReturn = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(m_dpy, root(), &rootReturn, &parent, &children, &count)) {
        return {};
    }
    const XPtr<::Window> owned(children);
    std::vector<WindowId> result;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a{};
        if (trapped(m_dpy, [&] { XGetWindowAttributes(m_dpy, children[i], &a); }) &&
            a.map_state == IsViewable) {
            result.push_back(children[i]);
        }
    }
    return result;
}

Image Display::grab(const Rect& area) const
{
    // The server refuses an area that reaches outside the screen with BadMatch, so it is turned
    // down here with a message that names both rectangles.
    if (area.empty() || !screenRect().contains(area)) {
        throw Error("cannot grab " + toString(area) + ": not inside the screen " +
                    toString(screenRect()));
    }
    const auto destroy = [](XImage* i) { XDestroyImage(i); };  // a macro, so wrapped
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(m_dpy, root(), area.x, area.y, static_cast<unsigned>(area.width),
                  static_cast<unsigned>(area.height), AllPlanes, ZPixmap),
        destroy);
    if (!image) {
        throw Error("XGetImage of " + toString(area) + " failed");
    }
    const Visual* visual = DefaultVisual(m_dpy, DefaultScreen(m_dpy));
    const auto width = static_cast<size_t>(area.width);
    std::vector<Rgb> pixels;
    // XGetPixel costs milliseconds for a window, too slow to poll the screen every millisecond:
    // a 24-bit TrueColor screen such as Xvfb's is taken row by row as the server sent it.
    if (image->bits_per_pixel == 32 && image->byte_order == LSBFirst &&
        visual->red_mask == 0xFF0000 && visual->green_mask == 0xFF00 && visual->blue_mask == 0xFF) {
        pixels.resize(width * static_cast<size_t>(area.height));
        for (int y = 0; y < area.height; ++y) {
            Rgb* row = pixels.data() + static_cast<size_t>(y) * width;
            // A row in the image may be longer than its pixels, so the source advances by
            // bytes_per_line and the target by the width.
            std::memcpy(row, image->data + static_cast<ptrdiff_t>(y) * image->bytes_per_line,
                        width * sizeof(Rgb));
            for (size_t x = 0; x < width; ++x) {
                row[x] &= 0xFFFFFFU;  // the padding byte is not a colour
            }
        }
        return {area.width, area.height, std::move(pixels)};
    }
    pixels.reserve(width * static_cast<size_t>(area.height));
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // Other layouts are scaled channel by channel: with 5-6-5 masks the pixel 0xF800
            // becomes 0xFF0000.
            const unsigned long p = XGetPixel(image.get(), x, y);
            pixels.push_back(channel(p, visual->red_mask) << 16U |
                             channel(p, visual->green_mask) << 8U | channel(p, visual->blue_mask));
        }
    }
    return {area.width, area.height, std::move(pixels)};
}

// Tells whether pointer and keyboard are both free, by grabbing each and letting go at once. Both
// are released whatever came of the attempts, as ungrabbing something this client does not hold
// has no effect.
bool Display::canGrabInput() const
{
    const bool pointer = grabPointer();
    const bool keyboard = XGrabKeyboard(m_dpy, root(), False, GrabModeAsync, GrabModeAsync,
                                        CurrentTime) == GrabSuccess;
    XUngrabKeyboard(m_dpy, CurrentTime);
    releasePointer();
    return pointer && keyboard;
}

// On success the grab lasts until releasePointer, and meanwhile pointer events go to this
// connection and not to the program under test.
bool Display::grabPointer() const
{
    return XGrabPointer(m_dpy, root(), False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None,
                        None, CurrentTime) == GrabSuccess;
}

void Display::releasePointer() const
{
    XUngrabPointer(m_dpy, CurrentTime);
    sync();
}

void Display::moveMouse(int x, int y) const
{
    // Screen -1 stands for the screen the pointer is on; the coordinates are absolute.
    XTestFakeMotionEvent(m_dpy, -1, x, y, CurrentTime);
    sync();
}

void Display::moveMouseToScreen(int screen, Point p) const
{
    // Xvfb's XTest motion stays on the screen the pointer is on, and its screens have no edges
    // in common to cross: the pointer is moved there as the server moves it across screens.
    XWarpPointer(m_dpy, None, RootWindow(m_dpy, screen), 0, 0, 0, 0, p.x, p.y);
    sync();
}

void Display::buttonDown(int button) const
{
    XTestFakeButtonEvent(m_dpy, static_cast<unsigned>(button), True, CurrentTime);
    sync();
}

void Display::buttonUp(int button) const
{
    XTestFakeButtonEvent(m_dpy, static_cast<unsigned>(button), False, CurrentTime);
    sync();
}

void Display::click(int x, int y, int button) const
{
    moveMouse(x, y);
    buttonDown(button);
    buttonUp(button);
}

void Display::key(unsigned int keycode, bool down) const
{
    XTestFakeKeyEvent(m_dpy, keycode, down ? True : False, CurrentTime);
    sync();
}

void Display::tapKeysym(unsigned long keysym) const
{
    const KeyCode code = XKeysymToKeycode(m_dpy, keysym);
    if (code == 0) {
        // Xlib has no name for some keysyms and returns null, which must not reach the string.
        const char* name = XKeysymToString(keysym);
        throw Error(std::string("no key on the keyboard gives ") + (name ? name : "that keysym"));
    }
    // Keysyms on a key's second level, such as "A" or "exclam", need Shift held.
    const bool shifted = XkbKeycodeToKeysym(m_dpy, code, 0, 0) != keysym &&
                         XkbKeycodeToKeysym(m_dpy, code, 0, 1) == keysym;
    // For "A" the key's first level is "a" and its second "A", so Shift is held around the tap;
    // for Return the first level already matches and no Shift is sent.
    const KeyCode shift = XKeysymToKeycode(m_dpy, XK_Shift_L);
    if (shifted) {
        key(shift, true);
    }
    key(code, true);
    key(code, false);
    if (shifted) {
        key(shift, false);
    }
}

void Display::pressKey(std::string_view keysym) const
{
    tapKeysym(keysymFor(keysym));
}

// Holds down every key but the last, taps the last and lets the others go: "alt+F4" presses Alt_L,
// taps F4 and releases Alt_L.
void Display::pressKeys(std::string_view chord) const
{
    std::vector<unsigned long> keysyms;
    // All names are resolved before the first key goes down, so a misspelt one throws without
    // leaving a modifier held.
    for (const std::string& name : detail::chordKeys(chord)) {
        keysyms.push_back(keysymFor(name));
    }
    std::vector<KeyCode> held;
    for (size_t i = 0; i + 1 < keysyms.size(); ++i) {
        const KeyCode code = XKeysymToKeycode(m_dpy, keysyms[i]);
        if (code == 0) {
            throw Error("no key on the keyboard for the modifier in \"" + std::string(chord) +
                        "\"");
        }
        key(code, true);
        held.push_back(code);
    }
    // chordKeys returns at least one name, so there is a last element even for an empty chord,
    // whose empty name has thrown above.
    tapKeysym(keysyms.back());
    // The modifiers come up in reverse order, the way fingers leave a nested chord.
    std::for_each(held.rbegin(), held.rend(), [&](KeyCode code) { key(code, false); });
}

void Display::typeText(std::string_view text) const
{
    // Characters are typed as they are checked, so those before an unsupported one have been typed
    // when the Error is thrown.
    for (const char c : text) {
        if (c == '\n') {
            tapKeysym(XK_Return);
        } else if (c == '\t') {
            tapKeysym(XK_Tab);
        } else if (c >= 0x20 && c < 0x7F) {
            tapKeysym(static_cast<unsigned char>(c));  // Latin-1 keysyms are the codes
        } else {
            throw Error("typeText: only printable ASCII, tab and newline can be typed");
        }
    }
}

// Sends a client message about a window to the root, as EWMH prescribes for requests to the window
// manager. The substructure masks make it reach the client that has claimed redirection on the
// root. Data values left out stay zero and those past the fifth are dropped, as a message of
// format 32 has room for five.
void Display::sendToRoot(WindowId w, const char* message, const std::vector<long>& data) const
{
    // NOLINTBEGIN(cppcoreguidelines-pro-type-union-access): Xlib's events are a union
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = atom(message);
    event.xclient.format = 32;
    for (size_t i = 0; i < data.size() && i < 5; ++i) {
        event.xclient.data.l[i] = data[i];
    }
    // NOLINTEND(cppcoreguidelines-pro-type-union-access)
    XSendEvent(m_dpy, root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    sync();
}

// Destroys the window on the server without asking its program, unlike requestClose, which leaves
// the closing to the window manager and the program.
void Display::destroyWindow(WindowId w) const
{
    XDestroyWindow(m_dpy, w);
    sync();
}

void Display::unmapWindow(WindowId w) const
{
    XUnmapWindow(m_dpy, w);
    sync();
}

void Display::sendClientMessages(WindowId w, const std::string& type, int count) const
{
    // NOLINTBEGIN(cppcoreguidelines-pro-type-union-access): Xlib's events are a union
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = atom(type.c_str());
    event.xclient.format = 32;
    // NOLINTEND(cppcoreguidelines-pro-type-union-access)
    for (int i = 0; i < count; ++i) {
        XSendEvent(m_dpy, w, False, NoEventMask, &event);
    }
    sync();
}

void Display::forgeDestroyNotify(WindowId w) const
{
    // NOLINTBEGIN(cppcoreguidelines-pro-type-union-access): Xlib's events are a union
    XEvent event{};
    event.xdestroywindow.type = DestroyNotify;
    event.xdestroywindow.event = w;
    event.xdestroywindow.window = w;
    // NOLINTEND(cppcoreguidelines-pro-type-union-access)
    XSendEvent(m_dpy, w, False, StructureNotifyMask, &event);
    sync();
}

// The source indication 2 in the requests below says "a pager or taskbar", which EWMH window
// managers obey at once rather than weighing it as an application's own wish.
void Display::requestClose(WindowId w) const
{
    sendToRoot(w, "_NET_CLOSE_WINDOW", {CurrentTime, 2});
}

void Display::iconify(WindowId w) const
{
    sendToRoot(w, "WM_CHANGE_STATE", {IconicState});
}

void Display::moveResize(WindowId w, int x, int y, int width, int height) const
{
    // The low byte is the gravity, bits 8 to 11 say that x, y, width and height are all given, and
    // bits 12 up hold the source indication: 1, 0xF00 and 0x2000 make 0x2F01.
    const long flags = NorthWestGravity | (0xFL << 8) | (2L << 12);
    sendToRoot(w, "_NET_MOVERESIZE_WINDOW", {flags, x, y, width, height});
}

void Display::activate(WindowId w, Duration timeout) const
{
    // Here the source indication comes first and the time second, the reverse of the close
    // message. The third value is the requester's own active window, 0 for none.
    sendToRoot(w, "_NET_ACTIVE_WINDOW", {2, CurrentTime, 0});
    if (!waitUntil([&] { return activeWindow() == w; }, timeout)) {
        throw Error("window " + hexId(w) + " did not become active within " +
                    std::to_string(timeout.count()) +
                    " ms (active: " + hexId(activeWindow().value_or(0)) + ")");
    }
}

WindowId Display::openWindowMenu(WindowId w, Duration timeout) const
{
    activate(w, timeout);
    // Taken after the activation and before the keys, so that whatever is viewable afterwards and
    // not in this list can be taken for the menu.
    const std::vector<WindowId> before = viewableTopLevels();
    pressKeys("alt+space");
    std::optional<WindowId> menu;
    const auto opened = [&] {
        for (const WindowId p : viewableTopLevels()) {
            // The search goes on after a match, so if several new windows have appeared the
            // topmost is returned.
            if (std::find(before.begin(), before.end(), p) == before.end()) {
                menu = p;
            }
        }
        return menu.has_value();
    };
    if (!waitUntil(opened, timeout)) {
        throw Error("the window menu of " + hexId(w) + " did not open within " +
                    std::to_string(timeout.count()) + " ms");
    }
    return *menu;
}

Point Display::closeButton(WindowId w) const
{
    const auto extents = frameExtents(w);
    // A title bar makes the top extent larger than the side border; a frame with equal borders all
    // round has no button to aim at.
    if (!extents || extents->top <= extents->left) {
        throw Error("window " + hexId(w) + " has no title bar");
    }
    const Rect frame = outerRect(clientRect(w), *extents);
    // Clearlooks: the border and a padding of three pixels and one more to the button's edge.
    const int half = (extents->top - 8) / 2;
    // The button is taken as a square centred in the title bar. With a top extent of 24 and a
    // right one of 4, half is 8, so the point lies 16 pixels in from the frame's right edge and 12
    // below its top.
    return {frame.right() - extents->right - 4 - half, frame.y + extents->top / 2};
}

}  // namespace xt
