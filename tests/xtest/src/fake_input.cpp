#include "fake_input.h"

#include <linux/input-event-codes.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <optional>
#include <string>

#include "fake-input-client-protocol.h"
#include "xt/wait.h"

namespace xt::detail {

namespace {

// The protocol's keyboard_key came with its version 4.
constexpr std::uint32_t keyboardVersion = 4;
// xkb's keycodes are evdev's plus 8.
constexpr xkb_keycode_t evdevOffset = 8;

struct Globals
{
    org_kde_kwin_fake_input* input = nullptr;
    std::uint32_t version = 0;
};

void announce(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version)
{
    auto& g = *static_cast<Globals*>(data);
    if (std::string_view(interface) == org_kde_kwin_fake_input_interface.name &&
        g.input == nullptr) {
        g.version = std::min(version, keyboardVersion);
        g.input = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, g.version));
    }
}

void withdraw(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/)
{}

const wl_registry_listener registryListener{&announce, &withdraw};

struct KeyPlace
{
    xkb_keycode_t code = 0;
    bool shifted = false;
};

}  // namespace

struct FakeInput::State
{
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    Globals globals;
    xkb_context* context = nullptr;
    xkb_keymap* keymap = nullptr;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State()
    {
        if (globals.input != nullptr) {
            org_kde_kwin_fake_input_destroy(globals.input);
        }
        if (registry != nullptr) {
            wl_registry_destroy(registry);
        }
        if (display != nullptr) {
            wl_display_roundtrip(display);
            wl_display_disconnect(display);
        }
        xkb_keymap_unref(keymap);
        xkb_context_unref(context);
    }

    void roundTrip() const
    {
        if (wl_display_roundtrip(display) < 0) {
            throw Error("the compositor closed the fake input's connection");
        }
    }

    [[nodiscard]] std::optional<KeyPlace> find(xkb_keysym_t sym) const
    {
        for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap);
             code <= xkb_keymap_max_keycode(keymap); ++code) {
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

    void send(xkb_keycode_t code, bool down) const
    {
        org_kde_kwin_fake_input_keyboard_key(globals.input, code - evdevOffset, down ? 1U : 0U);
        roundTrip();
    }
};

FakeInput::FakeInput(const std::filesystem::path& socket) : m_state(std::make_unique<State>())
{
    State& s = *m_state;
    s.display = wl_display_connect(socket.c_str());
    if (s.display == nullptr) {
        throw Error("cannot connect to the compositor at " + socket.string());
    }
    s.registry = wl_display_get_registry(s.display);
    wl_registry_add_listener(s.registry, &registryListener, &s.globals);
    s.roundTrip();
    if (s.globals.input == nullptr || s.globals.version < keyboardVersion) {
        throw Error("the compositor offers no fake input with a keyboard");
    }
    org_kde_kwin_fake_input_authenticate(s.globals.input, "xtest bed", "drives the tests");
    s.context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
    s.keymap = s.context != nullptr
                   ? xkb_keymap_new_from_names(s.context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS)
                   : nullptr;
    if (s.keymap == nullptr) {
        throw Error("xkbcommon could not compile a US keymap");
    }
    s.roundTrip();
}

FakeInput::~FakeInput() = default;

void FakeInput::moveMouse(Point p) const
{
    org_kde_kwin_fake_input_pointer_motion_absolute(m_state->globals.input, wl_fixed_from_int(p.x),
                                                    wl_fixed_from_int(p.y));
    m_state->roundTrip();
}

void FakeInput::button(int button, bool down) const
{
    const std::uint32_t code = button == 2 ? BTN_MIDDLE : button == 3 ? BTN_RIGHT : BTN_LEFT;
    org_kde_kwin_fake_input_button(m_state->globals.input, code, down ? 1U : 0U);
    m_state->roundTrip();
}

bool FakeInput::key(std::string_view keysym, bool down) const
{
    const xkb_keysym_t sym = xkb_keysym_from_name(std::string(keysym).c_str(), XKB_KEYSYM_NO_FLAGS);
    const auto place = sym != XKB_KEY_NoSymbol ? m_state->find(sym) : std::nullopt;
    if (!place) {
        return false;
    }
    m_state->send(place->code, down);
    return true;
}

bool FakeInput::character(char32_t c) const
{
    const xkb_keysym_t sym = c == U'\n'   ? XKB_KEY_Return
                             : c == U'\t' ? XKB_KEY_Tab
                                          : xkb_utf32_to_keysym(c);
    const auto place = sym != XKB_KEY_NoSymbol ? m_state->find(sym) : std::nullopt;
    const auto shift = m_state->find(XKB_KEY_Shift_L);
    if (!place || (place->shifted && !shift)) {
        return false;
    }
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
