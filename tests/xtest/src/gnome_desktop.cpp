// The GNOME lane: GNOME Shell 43 (mutter 43) headless, with its configuration as shipped, and the
// bed's own shell extension (gnome/xt@bed) on its session bus for what the shell tells no other
// client: its windows, a user's requests to it, a pointer and a keyboard of its seat, and its
// pixels. The shell needs a system bus, and gets an empty one of its own.
#include <dbus/dbus.h>
#include <unistd.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "chord.h"
#include "desktop_env.h"
#include "lanes.h"
#include "xt/temp_dir.h"

namespace fs = std::filesystem;

namespace xt::detail {

namespace {

using nlohmann::json;

constexpr int screenWidth = 1280;
constexpr int screenHeight = 1024;
constexpr const char* extension = "xt@bed";
// The toolkit draws its windows' decorations here, inside the frame the shell knows: Qt 6.4's
// own, a title bar of 30 pixels and borders of 3, and the colour dialog's, as wide.
constexpr int toolkitTitle = 30;
constexpr int toolkitBorder = 3;

// Settings as the shell's first start finds them, but for the extension switched on, the
// welcome tour seen, animations off, so that a window is where it goes at once, and no banners
// over the windows the tests read (the notifications still come, to the message list).
constexpr const char* settings = R"([org/gnome/shell]
enabled-extensions=['xt@bed']
welcome-dialog-last-shown-version='999'

[org/gnome/desktop/interface]
enable-animations=false

[org/gnome/desktop/notifications]
show-banners=false
)";

class Bus
{
public:
    explicit Bus(const std::string& address)
    {
        DBusError error;
        dbus_error_init(&error);
        m_bus = dbus_connection_open_private(address.c_str(), &error);
        if (m_bus == nullptr || !dbus_bus_register(m_bus, &error)) {
            const std::string why = error.message != nullptr ? error.message : "";
            dbus_error_free(&error);
            close();
            throw Error("cannot reach the session bus: " + why);
        }
    }
    ~Bus() { close(); }
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;

    // Calls a method of the bed's extension, with arguments of the types `types` names (one
    // letter each: i, u, t, d, b, s); its string answer, if it gives one.
    template <class... Args>
    std::string call(const char* method, const char* types, Args... args) const
    {
        DBusMessage* message = dbus_message_new_method_call("org.xtest.Bed", "/org/xtest/Bed",
                                                            "org.xtest.Bed", method);
        DBusMessageIter it;
        dbus_message_iter_init_append(message, &it);
        const char* type = types;
        (append(it, *type++, args), ...);
        DBusError error;
        dbus_error_init(&error);
        DBusMessage* reply =
            dbus_connection_send_with_reply_and_block(m_bus, message, 5000, &error);
        dbus_message_unref(message);
        if (reply == nullptr) {
            const std::string why = error.message != nullptr ? error.message : "no answer";
            dbus_error_free(&error);
            throw Error(std::string("GNOME Shell's ") + method + " failed: " + why);
        }
        std::string answer;
        const char* text = nullptr;
        DBusMessageIter out;
        if (dbus_message_iter_init(reply, &out) &&
            dbus_message_iter_get_arg_type(&out) == DBUS_TYPE_STRING) {
            dbus_message_iter_get_basic(&out, static_cast<void*>(&text));
            answer = text;
        }
        dbus_message_unref(reply);
        return answer;
    }

private:
    template <class T>
    static void append(DBusMessageIter& it, char type, T value)
    {
        if constexpr (std::is_same_v<T, std::string>) {
            const char* text = value.c_str();
            dbus_message_iter_append_basic(&it, DBUS_TYPE_STRING, static_cast<const void*>(&text));
        } else if constexpr (std::is_same_v<T, bool>) {
            const dbus_bool_t b = value ? TRUE : FALSE;
            dbus_message_iter_append_basic(&it, DBUS_TYPE_BOOLEAN, &b);
        } else if constexpr (std::is_floating_point_v<T>) {
            const double d = value;
            dbus_message_iter_append_basic(&it, DBUS_TYPE_DOUBLE, &d);
        } else if (type == 'i') {
            const auto i = static_cast<dbus_int32_t>(value);
            dbus_message_iter_append_basic(&it, DBUS_TYPE_INT32, &i);
        } else if (type == 'u') {
            const auto u = static_cast<dbus_uint32_t>(value);
            dbus_message_iter_append_basic(&it, DBUS_TYPE_UINT32, &u);
        } else {
            const auto t = static_cast<dbus_uint64_t>(value);
            dbus_message_iter_append_basic(&it, DBUS_TYPE_UINT64, &t);
        }
    }
    void close()
    {
        if (m_bus != nullptr) {
            dbus_connection_close(m_bus);
            dbus_connection_unref(m_bus);
            m_bus = nullptr;
        }
    }

    DBusConnection* m_bus = nullptr;
};

class GnomeDesktop final : public Desktop
{
public:
    GnomeDesktop()
    {
        const Environment base = desktopFreeEnvironment();
        Environment serverEnv = base;
        serverEnv.merge(privateDirs(m_root.path() / "server", nullptr));
        m_env = base;
        m_env.merge(privateDirs(m_root.path() / "user", &m_userDirs));

        const fs::path extensions =
            fs::path(serverEnv.at("XDG_DATA_HOME")) / "gnome-shell" / "extensions" / extension;
        fs::create_directories(extensions);
        fs::copy(fs::path(XT_GNOME_EXTENSION), extensions, fs::copy_options::recursive);
        const fs::path keyfile =
            fs::path(serverEnv.at("XDG_CONFIG_HOME")) / "glib-2.0" / "settings" / "keyfile";
        fs::create_directories(keyfile.parent_path());
        std::ofstream(keyfile) << settings;
        serverEnv["GSETTINGS_BACKEND"] = "keyfile";

        const std::string address =
            startSessionBus(m_daemons, serverEnv, m_root.path() / "bus", m_root.path());
        const std::string system =
            startSessionBus(m_daemons, serverEnv, m_root.path() / "system-bus", m_root.path());
        serverEnv["DBUS_SESSION_BUS_ADDRESS"] = address;
        serverEnv["DBUS_SYSTEM_BUS_ADDRESS"] = system;
        serverEnv["XDG_CURRENT_DESKTOP"] = "GNOME";
        m_shell = &m_daemons.emplace_back(
            "gnome-shell",
            std::vector<std::string>{
                "--headless", "--wayland", "--no-x11", "--virtual-monitor",
                std::to_string(screenWidth) + "x" + std::to_string(screenHeight),
                "--wayland-display=wayland-xt"},
            serverEnv, m_root.path());
        m_bus.emplace(address);
        std::string last;
        if (!xt::waitUntil(
                [&] {
                    try {
                        static_cast<void>(m_bus->call("Windows", ""));
                        return true;
                    } catch (const Error& e) {
                        last = e.what();
                        return !m_shell->running();
                    }
                },
                startTimeout, Duration{50}) ||
            !m_shell->running()) {
            throw Error("GNOME Shell did not start with the bed's extension: " + last + "; " +
                        m_shell->err().substr(0, 4000));
        }
        m_env["DBUS_SESSION_BUS_ADDRESS"] = address;
        m_env["WAYLAND_DISPLAY"] =
            (fs::path(serverEnv.at("XDG_RUNTIME_DIR")) / "wayland-xt").string();
        m_env["XDG_SESSION_TYPE"] = "wayland";
        m_env["XDG_CURRENT_DESKTOP"] = "GNOME";
    }
    ~GnomeDesktop() override
    {
        m_bus.reset();
        while (!m_daemons.empty()) {
            m_daemons.back().terminate();
            m_daemons.pop_back();
        }
    }
    GnomeDesktop(const GnomeDesktop&) = delete;
    GnomeDesktop& operator=(const GnomeDesktop&) = delete;

    [[nodiscard]] Lane lane() const override { return Lane::Gnome; }
    [[nodiscard]] const Environment& environment() const override { return m_env; }
    [[nodiscard]] std::vector<fs::path> userFiles() const override
    {
        return filesUnder(m_userDirs);
    }
    [[nodiscard]] Process start(const std::string& program, const std::vector<std::string>& args,
                                const Environment& env) const override
    {
        return {program, args, env, m_env.at("HOME")};
    }
    [[nodiscard]] Rect screenRect() const override { return {0, 0, screenWidth, screenHeight}; }
    void settle() const override { static_cast<void>(windows()); }

    [[nodiscard]] std::vector<WindowId> clients() const override
    {
        std::vector<WindowId> ids;
        for (const json& w : windows()) {
            ids.push_back(w.at("id").get<WindowId>());
        }
        return ids;
    }
    [[nodiscard]] std::optional<WindowId> clientByCaption(std::string_view caption) const override
    {
        for (const json& w : windows()) {
            if (w.at("caption").get<std::string>() == caption) {
                return w.at("id").get<WindowId>();
            }
        }
        return std::nullopt;
    }
    [[nodiscard]] bool exists(WindowId w) const override { return window(w).has_value(); }
    [[nodiscard]] bool mapped(WindowId w) const override
    {
        const auto v = window(w);
        return v && !v->at("minimized").get<bool>();
    }
    [[nodiscard]] std::string caption(WindowId w) const override
    {
        return windowOrThrow(w).at("caption").get<std::string>();
    }
    [[nodiscard]] Rect clientRect(WindowId w) const override
    {
        const Rect frame = frameRect(w);
        return Rect::fromEdges(frame.x + toolkitBorder, frame.y + toolkitTitle,
                               frame.right() - toolkitBorder, frame.bottom() - toolkitBorder);
    }
    [[nodiscard]] Rect frameRect(WindowId w) const override
    {
        const json r = windowOrThrow(w).at("frame");
        return {r.at(0).get<int>(), r.at(1).get<int>(), r.at(2).get<int>(), r.at(3).get<int>()};
    }
    [[nodiscard]] std::optional<WindowId> activeWindow() const override
    {
        for (const json& w : windows()) {
            if (w.at("active").get<bool>()) {
                return w.at("id").get<WindowId>();
            }
        }
        return std::nullopt;
    }

    [[nodiscard]] Image grab(const Rect& area) const override
    {
        const fs::path file = m_root.path() / "grab.ppm";
        m_bus->call("Grab", "iiiis", area.x, area.y, area.width, area.height, file.string());
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        Image image = Image::fromPpm(bytes);
        if (image.width() != area.width || image.height() != area.height) {
            throw Error("GNOME Shell's screenshot has the wrong size");
        }
        return image;
    }

    void moveMouse(Point p) const override
    {
        m_bus->call("Pointer", "dd", static_cast<double>(p.x), static_cast<double>(p.y));
    }
    void buttonDown(int button) const override
    {
        m_bus->call("Button", "ub", codeOf(button), true);
    }
    void buttonUp(int button) const override { m_bus->call("Button", "ub", codeOf(button), false); }
    void pressKey(std::string_view keysym) const override { pressKeys(keysym); }
    void pressKeys(std::string_view chord) const override
    {
        std::vector<xkb_keysym_t> keys;
        for (const std::string& k : chordKeys(chord)) {
            const xkb_keysym_t sym = xkb_keysym_from_name(k.c_str(), XKB_KEYSYM_NO_FLAGS);
            if (sym == XKB_KEY_NoSymbol) {
                throw Error("no key on the keyboard gives \"" + k + "\"");
            }
            keys.push_back(sym);
        }
        for (const xkb_keysym_t k : keys) {
            m_bus->call("Key", "ub", k, true);
        }
        std::for_each(keys.rbegin(), keys.rend(),
                      [this](xkb_keysym_t k) { m_bus->call("Key", "ub", k, false); });
    }
    // The shell's virtual keyboard holds Shift itself where a character needs it.
    void typeText(std::string_view text) const override
    {
        for (const char c : text) {
            const bool typable = c == '\n' || c == '\t' || (c >= 0x20 && c < 0x7F);
            if (!typable) {
                throw Error("typeText: only printable ASCII, tab and newline can be typed");
            }
            const xkb_keysym_t sym = c == '\n'   ? XKB_KEY_Return
                                     : c == '\t' ? XKB_KEY_Tab
                                                 : xkb_utf32_to_keysym(static_cast<char32_t>(c));
            m_bus->call("Key", "ub", sym, true);
            m_bus->call("Key", "ub", sym, false);
        }
    }

    void activate(WindowId w) const override
    {
        m_bus->call("Act", "ts", w, std::string("activate"));
        if (!waitUntil([&] { return activeWindow() == w; })) {
            throw Error("GNOME Shell did not activate window " + std::to_string(w));
        }
    }
    void requestClose(WindowId w) const override
    {
        m_bus->call("Act", "ts", w, std::string("close"));
    }
    void resize(WindowId w, int width, int height) const override
    {
        m_bus->call("Act", "ts", w,
                    "resize " + std::to_string(width) + " " + std::to_string(height));
    }

private:
    [[nodiscard]] json windows() const { return json::parse(m_bus->call("Windows", "")); }
    [[nodiscard]] std::optional<json> window(WindowId w) const
    {
        for (const json& v : windows()) {
            if (v.at("id").get<WindowId>() == w) {
                return v;
            }
        }
        return std::nullopt;
    }
    [[nodiscard]] json windowOrThrow(WindowId w) const
    {
        auto v = window(w);
        if (!v) {
            throw Error("GNOME Shell has no window " + std::to_string(w));
        }
        return *v;
    }
    // The shell's buttons are numbered as X numbers them: 1 left, 2 middle, 3 right.
    static unsigned codeOf(int button) { return static_cast<unsigned>(button); }

    TempDir m_root{"xt-gnome"};
    Environment m_env;
    std::vector<fs::path> m_userDirs;
    mutable std::vector<Process> m_daemons;
    Process* m_shell = nullptr;
    std::optional<Bus> m_bus;
};

}  // namespace

std::unique_ptr<Desktop> makeGnomeDesktop()
{
    return std::make_unique<GnomeDesktop>();
}

}  // namespace xt::detail
