#include "virtual_seat.h"

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>

#include "xt/wait.h"

namespace xt::detail {

namespace {

// The two protocols' interfaces, as wayland-scanner would write them from their XML. No Debian
// package ships that XML (it lives in wlroots' sources), and the bed needs only these few
// requests, so they are written out here; the opcodes are the requests' order in the protocols.
// libwayland takes the argument types as a non-const array.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): see above
const wl_interface* noTypes[5] = {};

// Declared ahead because the manager's request table points at this interface, whose own
// definition needs the table of requests further down.
extern const wl_interface virtualPointerInterface;
// One entry for each argument of "?on": the seat, an object that may be null, then the new
// object's interface.
const wl_interface* createPointerTypes[] = {&wl_seat_interface, &virtualPointerInterface};
const wl_message pointerManagerRequests[] = {
    {"create_virtual_pointer", "?on", createPointerTypes},
    {"destroy", "", noTypes},
};
// The numbers are the version, 1, and the count of requests, 2; the final 0 and null say that it
// has no events.
const wl_interface pointerManagerInterface = {
    "zwlr_virtual_pointer_manager_v1", 1, 2, pointerManagerRequests, 0, nullptr};

// Requests that are not sent keep their rows, since a row's index is its opcode: without "axis",
// "frame" would move from 4 to 3. The five entries of noTypes suffice for the longest signature
// here, "uuuuu".
const wl_message pointerRequests[] = {
    {"motion", "uff", noTypes},   {"motion_absolute", "uuuuu", noTypes},
    {"button", "uuu", noTypes},   {"axis", "uuf", noTypes},
    {"frame", "", noTypes},       {"axis_source", "u", noTypes},
    {"axis_stop", "uu", noTypes}, {"axis_discrete", "uufi", noTypes},
    {"destroy", "", noTypes},
};
const wl_interface virtualPointerInterface = {"zwlr_virtual_pointer_v1", 1, 9,
                                              pointerRequests,           0, nullptr};
// Indices into pointerRequests; the two must change together.
enum PointerRequest : std::uint32_t
{
    MotionAbsolute = 1,
    Button = 2,
    Frame = 4,
    PointerDestroy = 8,
};

extern const wl_interface virtualKeyboardInterface;
const wl_interface* createKeyboardTypes[] = {&wl_seat_interface, &virtualKeyboardInterface};
const wl_message keyboardManagerRequests[] = {
    {"create_virtual_keyboard", "on", createKeyboardTypes},
};
const wl_interface keyboardManagerInterface = {"zwp_virtual_keyboard_manager_v1", 1, 1,
                                               keyboardManagerRequests,           0, nullptr};

// In "uhu" the h is a file descriptor, which travels beside the message: the keymap goes over as
// format, descriptor and size.
const wl_message keyboardRequests[] = {
    {"keymap", "uhu", noTypes},
    {"key", "uuu", noTypes},
    {"modifiers", "uuuu", noTypes},
    {"destroy", "", noTypes},
};
const wl_interface virtualKeyboardInterface = {"zwp_virtual_keyboard_v1", 1, 4,
                                               keyboardRequests,          0, nullptr};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)
enum KeyboardRequest : std::uint32_t
{
    Keymap = 0,
    Key = 1,
    Modifiers = 2,
    KeyboardDestroy = 3,
};

constexpr std::uint32_t keymapFormatXkbV1 = 1;
// xkb's keycodes are evdev's plus 8.
constexpr xkb_keycode_t evdevOffset = 8;

// Filled in by announce() during the constructor's first round trip; a member still null
// afterwards was not offered by the compositor.
struct Globals
{
    wl_seat* seat = nullptr;
    wl_proxy* pointerManager = nullptr;
    wl_proxy* keyboardManager = nullptr;
};

// Called once for each global the compositor has. The first seat wins if there are several, and
// everything is bound at version 1, the version the tables above describe.
void announce(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t /*version*/)
{
    auto& g = *static_cast<Globals*>(data);
    const std::string_view i(interface);
    if (i == wl_seat_interface.name && g.seat == nullptr) {
        g.seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (i == pointerManagerInterface.name) {
        g.pointerManager =
            static_cast<wl_proxy*>(wl_registry_bind(registry, name, &pointerManagerInterface, 1));
    } else if (i == keyboardManagerInterface.name) {
        g.keyboardManager =
            static_cast<wl_proxy*>(wl_registry_bind(registry, name, &keyboardManagerInterface, 1));
    }
}

// Does nothing, but has to exist: libwayland aborts if an event arrives whose listener entry is
// null.
void withdraw(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/)
{}

const wl_registry_listener registryListener{&announce, &withdraw};

// Where a keysym is found in the keymap: the xkb keycode, not yet reduced by evdevOffset, and
// whether Shift has to be down to get it.
struct KeyPlace
{
    xkb_keycode_t code = 0;
    bool shifted = false;
};

}  // namespace

// Everything the seat owns. Members start out null, so the destructor can tell how far
// construction came.
struct VirtualSeat::State
{
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    Globals globals;
    wl_proxy* pointer = nullptr;
    wl_proxy* keyboard = nullptr;
    xkb_context* context = nullptr;
    xkb_keymap* keymap = nullptr;
    // Mirrors which keys and modifiers are down; send() reads from it the modifier masks it
    // reports.
    xkb_state* keys = nullptr;
    int width = 0;
    int height = 0;
    // Zero point of the events' timestamps.
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

    // Devices go first, then the globals they came from, and the connection last, because a proxy
    // must not outlive its display.
    ~State()
    {
        if (keyboard != nullptr) {
            // The flag destroys the client's proxy along with sending the request, so no separate
            // wl_proxy_destroy follows.
            wl_proxy_marshal_flags(keyboard, KeyboardDestroy, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
        }
        if (pointer != nullptr) {
            wl_proxy_marshal_flags(pointer, PointerDestroy, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
        }
        // Frees only the client's side; no destroy request is sent for the managers.
        for (wl_proxy* p : {globals.pointerManager, globals.keyboardManager}) {
            if (p != nullptr) {
                wl_proxy_destroy(p);
            }
        }
        if (globals.seat != nullptr) {
            wl_seat_destroy(globals.seat);
        }
        if (registry != nullptr) {
            wl_registry_destroy(registry);
        }
        if (display != nullptr) {
            // Gets the destroy requests above sent and handled before the connection closes. The
            // plain libwayland call is used because roundTrip() could throw out of the destructor.
            wl_display_roundtrip(display);
            wl_display_disconnect(display);
        }
        xkb_state_unref(keys);
        xkb_keymap_unref(keymap);
        xkb_context_unref(context);
    }

    // Milliseconds on a clock that does not jump, as the input requests want them; 32 bits wrap
    // after about 49 days.
    [[nodiscard]] std::uint32_t now() const
    {
        return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now() - start)
                                              .count());
    }

    // Blocks until the compositor has handled all requests sent so far. The input calls end with
    // it, so a protocol error shows up at the call that caused it, not at some later one.
    void roundTrip() const
    {
        if (wl_display_roundtrip(display) < 0) {
            throw Error("the compositor closed the virtual seat's connection");
        }
    }

    // The compositor gets the keymap as text in an anonymous memory file, whose descriptor is
    // passed over the socket.
    void sendKeymap() const
    {
        char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
        if (text == nullptr) {
            throw Error("xkbcommon could not write the keymap out");
        }
        // The terminating NUL is written and counted as part of the keymap's size.
        const std::size_t size = std::strlen(text) + 1;
        const int fd = ::memfd_create("xt-keymap", MFD_CLOEXEC);
        const bool written = fd >= 0 && ::write(fd, text, size) == static_cast<ssize_t>(size);
        // NOLINTNEXTLINE(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory): xkbcommon's
        std::free(text);
        if (!written) {
            if (fd >= 0) {
                ::close(fd);
            }
            throw Error("cannot hand the keymap to the compositor");
        }
        // The null after the opcode stands for the interface of a created object: this request
        // creates none.
        wl_proxy_marshal_flags(keyboard, Keymap, nullptr, 1, 0, keymapFormatXkbV1, fd,
                               static_cast<std::uint32_t>(size));
        roundTrip();
        ::close(fd);
    }

    // Searches the first layout only, by ascending keycode and with the unshifted level first, so
    // a symbol found on several keys gets the lowest one. For "A" on the US layout this gives code
    // 38 with shifted set.
    [[nodiscard]] std::optional<KeyPlace> find(xkb_keysym_t sym) const
    {
        for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap);
             code <= xkb_keymap_max_keycode(keymap); ++code) {
            // Level 0 is the plain key and level 1 the shifted one; a symbol that sits only on a
            // higher level is reported as not found.
            for (xkb_level_index_t level = 0; level < 2; ++level) {
                const xkb_keysym_t* syms = nullptr;
                const int n = xkb_keymap_key_get_syms_by_level(keymap, code, 0, level, &syms);
                for (int i = 0; i < n; ++i) {
                    if (syms[i] == sym) {
                        return KeyPlace{code, level == 1};
                    }
                }
            }
        }
        return std::nullopt;
    }

    // Sends one key change and the modifiers that result from it. For the A key, xkb's 38 goes out
    // as evdev's 30.
    void send(xkb_keycode_t code, bool down) const
    {
        // Has to come before the masks are read below: pressing Shift must already show in the
        // modifiers sent with it.
        xkb_state_update_key(keys, code, down ? XKB_KEY_DOWN : XKB_KEY_UP);
        wl_proxy_marshal_flags(keyboard, Key, nullptr, 1, 0, now(), code - evdevOffset,
                               down ? 1U : 0U);
        wl_proxy_marshal_flags(keyboard, Modifiers, nullptr, 1, 0,
                               xkb_state_serialize_mods(keys, XKB_STATE_MODS_DEPRESSED),
                               xkb_state_serialize_mods(keys, XKB_STATE_MODS_LATCHED),
                               xkb_state_serialize_mods(keys, XKB_STATE_MODS_LOCKED),
                               xkb_state_serialize_layout(keys, XKB_STATE_LAYOUT_EFFECTIVE));
        roundTrip();
    }
};

VirtualSeat::VirtualSeat(const std::filesystem::path& socket, int width, int height)
    : m_state(std::make_unique<State>())
{
    // m_state is complete by now, so a throw from here on still runs State's destructor, which
    // releases what has been set up.
    State& s = *m_state;
    s.width = width;
    s.height = height;
    s.display = wl_display_connect(socket.c_str());
    if (s.display == nullptr) {
        throw Error("cannot connect to the compositor at " + socket.string());
    }
    s.registry = wl_display_get_registry(s.display);
    wl_registry_add_listener(s.registry, &registryListener, &s.globals);
    // The registry's announcements arrive before this returns, so the globals can be checked right
    // after it.
    s.roundTrip();
    if (s.globals.seat == nullptr || s.globals.pointerManager == nullptr ||
        s.globals.keyboardManager == nullptr) {
        throw Error("the compositor offers no seat, virtual pointer or virtual keyboard");
    }
    // Opcode 0 is the managers' create request. The trailing null holds the place of the new
    // object's id, which libwayland fills in.
    s.pointer = wl_proxy_marshal_flags(s.globals.pointerManager, 0, &virtualPointerInterface, 1, 0,
                                       s.globals.seat, nullptr);
    s.keyboard = wl_proxy_marshal_flags(s.globals.keyboardManager, 0, &virtualKeyboardInterface, 1,
                                        0, s.globals.seat, nullptr);

    // A plain US layout, whatever the machine's settings say.
    s.context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
    s.keymap = s.context != nullptr
                   ? xkb_keymap_new_from_names(s.context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS)
                   : nullptr;
    s.keys = s.keymap != nullptr ? xkb_state_new(s.keymap) : nullptr;
    // One check covers all three steps, since a failed context or keymap leaves the later pointers
    // null.
    if (s.keys == nullptr) {
        throw Error("xkbcommon could not compile a US keymap");
    }
    // Must precede any key: the protocol treats a key sent without a keymap as an error.
    s.sendKeymap();
}

// Defined here, where State is a complete type, as unique_ptr needs for deleting it.
VirtualSeat::~VirtualSeat() = default;

// The position goes out as a fraction of the given extent: x = 200 with a width of 800 means a
// quarter of the way across. Coordinates must not be negative, since the request carries them
// unsigned.
void VirtualSeat::moveMouse(Point p) const
{
    const State& s = *m_state;
    wl_proxy_marshal_flags(s.pointer, MotionAbsolute, nullptr, 1, 0, s.now(),
                           static_cast<std::uint32_t>(p.x), static_cast<std::uint32_t>(p.y),
                           static_cast<std::uint32_t>(s.width),
                           static_cast<std::uint32_t>(s.height));
    // Marks the end of a group of pointer events that belong together.
    wl_proxy_marshal_flags(s.pointer, Frame, nullptr, 1, 0);
    s.roundTrip();
}

void VirtualSeat::button(int button, bool down) const
{
    const State& s = *m_state;
    // Buttons are numbered as in X: 2 is the middle one, 3 the right, and any other number counts
    // as the left.
    const std::uint32_t code = button == 2 ? BTN_MIDDLE : button == 3 ? BTN_RIGHT : BTN_LEFT;
    wl_proxy_marshal_flags(s.pointer, Button, nullptr, 1, 0, s.now(), code, down ? 1U : 0U);
    wl_proxy_marshal_flags(s.pointer, Frame, nullptr, 1, 0);
    s.roundTrip();
}

// Presses or releases a single key and returns false, with nothing sent, for a name that is
// unknown or not in the keymap. The level found is ignored: "A" and "a" move the same key, and
// Shift is a key event of its own for the caller to send.
bool VirtualSeat::key(std::string_view keysym, bool down) const
{
    const xkb_keysym_t sym = xkb_keysym_from_name(std::string(keysym).c_str(), XKB_KEYSYM_NO_FLAGS);
    const auto place = sym != XKB_KEY_NoSymbol ? m_state->find(sym) : std::nullopt;
    if (!place) {
        return false;
    }
    m_state->send(place->code, down);
    return true;
}

bool VirtualSeat::character(char32_t c) const
{
    // Newline and tab are mapped by hand to the keys that type them; other characters go through
    // xkbcommon's Unicode conversion.
    const xkb_keysym_t sym = c == U'\n'   ? XKB_KEY_Return
                             : c == U'\t' ? XKB_KEY_Tab
                                          : xkb_utf32_to_keysym(c);
    const auto place = sym != XKB_KEY_NoSymbol ? m_state->find(sym) : std::nullopt;
    const auto shift = m_state->find(XKB_KEY_Shift_L);
    // Decided before anything is sent, so false means that no key was touched. A missing Shift
    // matters only to a character that needs it.
    if (!place || (place->shifted && !shift)) {
        return false;
    }
    // Shift encloses the key's press and release: "A" takes four sends, Shift down, key down, key
    // up, Shift up, while "a" takes two.
    if (place->shifted) {
        m_state->send(shift->code, true);
    }
    m_state->send(place->code, true);
    m_state->send(place->code, false);
    if (place->shifted) {
        m_state->send(shift->code, false);
    }
    return true;
}

}  // namespace xt::detail
