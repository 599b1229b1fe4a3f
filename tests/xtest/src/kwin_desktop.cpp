// The KWin lane: kwin_wayland 5.27 on its virtual backend, with its own configuration as
// shipped. Windows, focus and close requests go through KWin's scripting (a script per question,
// whose answer KWin prints), pixels through its screenshot interface, input through its
// fake-input protocol. Everything is in the output's pixels, at scale 1.
#include <dbus/dbus.h>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "chord.h"
#include "desktop_env.h"
#include "fake_input.h"
#include "lanes.h"
#include "xt/temp_dir.h"

namespace fs = std::filesystem;

namespace xt::detail {

namespace {

using nlohmann::json;

constexpr int screenWidth = 1280;
constexpr int screenHeight = 1024;

// One connection to the session bus, for KWin's scripting and screenshots.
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

    // Calls a method of KWin's; `append` adds the arguments. Throws Error with KWin's answer if
    // it fails. The reply is the caller's to unref.
    template <class Append>
    [[nodiscard]] DBusMessage* call(const char* path, const char* interface, const char* method,
                                    Append append) const
    {
        DBusMessage* message =
            dbus_message_new_method_call("org.kde.KWin", path, interface, method);
        DBusMessageIter args;
        dbus_message_iter_init_append(message, &args);
        append(args);
        DBusError error;
        dbus_error_init(&error);
        DBusMessage* reply =
            dbus_connection_send_with_reply_and_block(m_bus, message, 5000, &error);
        dbus_message_unref(message);
        if (reply == nullptr) {
            const std::string why = error.message != nullptr ? error.message : "no answer";
            dbus_error_free(&error);
            throw Error(std::string("KWin's ") + method + " failed: " + why);
        }
        return reply;
    }

private:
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

void appendString(DBusMessageIter& args, const std::string& s)
{
    const char* text = s.c_str();
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, static_cast<const void*>(&text));
}

// The numbers of an a{sv} answer.
std::map<std::string, long long> numbersOf(DBusMessage* reply)
{
    std::map<std::string, long long> numbers;
    DBusMessageIter args;
    if (!dbus_message_iter_init(reply, &args) ||
        dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_ARRAY) {
        return numbers;
    }
    DBusMessageIter dict;
    dbus_message_iter_recurse(&args, &dict);
    while (dbus_message_iter_get_arg_type(&dict) == DBUS_TYPE_DICT_ENTRY) {
        DBusMessageIter entry;
        dbus_message_iter_recurse(&dict, &entry);
        const char* key = nullptr;
        dbus_message_iter_get_basic(&entry, static_cast<void*>(&key));
        dbus_message_iter_next(&entry);
        DBusMessageIter variant;
        dbus_message_iter_recurse(&entry, &variant);
        DBusBasicValue value{};
        switch (dbus_message_iter_get_arg_type(&variant)) {
            case DBUS_TYPE_UINT32:
                dbus_message_iter_get_basic(&variant, static_cast<void*>(&value));
                numbers[key] = value.u32;
                break;
            case DBUS_TYPE_INT32:
                dbus_message_iter_get_basic(&variant, static_cast<void*>(&value));
                numbers[key] = value.i32;
                break;
            default:
                break;
        }
        dbus_message_iter_next(&dict);
    }
    return numbers;
}

// Debian's kwin_wayland carries a file capability (to raise its own limits); where the process
// may not gain it, as root in a container, the kernel refuses to run it at all. A copy carries
// none and runs with what the caller has.
fs::path runnableKWin(const fs::path& dir)
{
    fs::path shipped = "/usr/bin/kwin_wayland";
    if (::getxattr(shipped.c_str(), "security.capability", nullptr, 0) < 0) {
        return shipped;
    }
    fs::path copy = dir / "kwin_wayland";
    fs::copy_file(shipped, copy, fs::copy_options::overwrite_existing);
    return copy;
}

class KWinDesktop final : public Desktop
{
public:
    KWinDesktop()
    {
        const Environment base = desktopFreeEnvironment();
        Environment serverEnv = base;
        serverEnv.merge(privateDirs(m_root.path() / "server", nullptr));
        m_env = base;
        m_env.merge(privateDirs(m_root.path() / "user", &m_userDirs));
        const std::string address =
            startSessionBus(m_daemons, serverEnv, m_root.path() / "bus", m_root.path());
        serverEnv["DBUS_SESSION_BUS_ADDRESS"] = address;
        // What the bed asks of KWin needs these; they change nothing of what users meet.
        serverEnv["KWIN_SCREENSHOT_NO_PERMISSION_CHECKS"] = "1";
        serverEnv["KWIN_WAYLAND_NO_PERMISSION_CHECKS"] = "1";
        // A script's print() is a debug line of its category.
        serverEnv["QT_LOGGING_RULES"] = "kwin_scripting.debug=true";
        m_kwin = &m_daemons.emplace_back(
            runnableKWin(m_root.path()).string(),
            std::vector<std::string>{"--virtual", "--no-lockscreen", "--socket", "wayland-xt",
                                     "--width", std::to_string(screenWidth), "--height",
                                     std::to_string(screenHeight)},
            serverEnv, m_root.path());
        m_wayland = fs::path(serverEnv.at("XDG_RUNTIME_DIR")) / "wayland-xt";
        if (!waitUntil([&] { return fs::exists(m_wayland) || !m_kwin->running(); }, startTimeout) ||
            !m_kwin->running()) {
            throw Error("kwin_wayland did not start: " + m_kwin->err());
        }
        m_bus.emplace(address);
        // Up once its scripting answers.
        std::string last;
        if (!waitUntil(
                [&] {
                    try {
                        static_cast<void>(run("print('XT' + nonce + ' []');"));
                        return true;
                    } catch (const Error& e) {
                        last = e.what();
                        return !m_kwin->running();
                    }
                },
                startTimeout) ||
            !m_kwin->running()) {
            throw Error("KWin's scripting did not answer: " + last + "; " + m_kwin->err());
        }
        m_input.emplace(m_wayland);
        m_env["DBUS_SESSION_BUS_ADDRESS"] = address;
        m_env["WAYLAND_DISPLAY"] = m_wayland.string();
        m_env["XDG_SESSION_TYPE"] = "wayland";
        m_env["XDG_CURRENT_DESKTOP"] = "KDE";
    }
    ~KWinDesktop() override
    {
        m_input.reset();
        m_bus.reset();
        while (!m_daemons.empty()) {
            m_daemons.back().terminate();
            m_daemons.pop_back();
        }
    }
    KWinDesktop(const KWinDesktop&) = delete;
    KWinDesktop& operator=(const KWinDesktop&) = delete;

    [[nodiscard]] Lane lane() const override { return Lane::KWin; }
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
            ids.push_back(idOf(w));
        }
        return ids;
    }
    [[nodiscard]] std::optional<WindowId> clientByCaption(std::string_view caption) const override
    {
        for (const json& w : windows()) {
            if (w.at("caption").get<std::string>() == caption) {
                return idOf(w);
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
    // The surface's own rectangle: KWin draws its decorations outside it.
    [[nodiscard]] Rect clientRect(WindowId w) const override
    {
        return rectOf(windowOrThrow(w).at("buffer"));
    }
    [[nodiscard]] Rect frameRect(WindowId w) const override
    {
        return rectOf(windowOrThrow(w).at("frame"));
    }
    [[nodiscard]] std::optional<WindowId> activeWindow() const override
    {
        for (const json& w : windows()) {
            if (w.at("active").get<bool>()) {
                return idOf(w);
            }
        }
        return std::nullopt;
    }

    [[nodiscard]] Image grab(const Rect& area) const override
    {
        int fds[2] = {-1, -1};
        if (::pipe2(fds, O_CLOEXEC) != 0) {
            throw Error("no pipe for KWin's screenshot");
        }
        std::map<std::string, long long> info;
        try {
            DBusMessage* reply = m_bus->call(
                "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureArea",
                [&](DBusMessageIter& args) {
                    const dbus_int32_t x = area.x;
                    const dbus_int32_t y = area.y;
                    const auto width = static_cast<dbus_uint32_t>(area.width);
                    const auto height = static_cast<dbus_uint32_t>(area.height);
                    dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &x);
                    dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &y);
                    dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &width);
                    dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &height);
                    DBusMessageIter options;
                    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &options);
                    dbus_message_iter_close_container(&args, &options);
                    dbus_message_iter_append_basic(&args, DBUS_TYPE_UNIX_FD, &fds[1]);
                });
            info = numbersOf(reply);
            dbus_message_unref(reply);
        } catch (...) {
            ::close(fds[0]);
            ::close(fds[1]);
            throw;
        }
        ::close(fds[1]);
        std::string data;
        std::array<char, 65536> buffer{};
        for (ssize_t n = 0; (n = ::read(fds[0], buffer.data(), buffer.size())) > 0;) {
            data.append(buffer.data(), static_cast<std::size_t>(n));
        }
        ::close(fds[0]);
        const int width = static_cast<int>(info["width"]);
        const int height = static_cast<int>(info["height"]);
        const auto stride = static_cast<std::size_t>(info["stride"]);
        if (width != area.width || height != area.height ||
            data.size() < stride * static_cast<std::size_t>(height)) {
            throw Error("KWin's screenshot of " + std::to_string(area.width) + "x" +
                        std::to_string(area.height) + " came as " + std::to_string(width) + "x" +
                        std::to_string(height) + ", " + std::to_string(data.size()) + " bytes");
        }
        // 32 bits a pixel, 0xAARRGGBB in the machine's order.
        std::vector<Rgb> pixels;
        pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                std::uint32_t p = 0;
                std::memcpy(&p,
                            data.data() + static_cast<std::size_t>(y) * stride +
                                static_cast<std::size_t>(x) * 4,
                            sizeof p);
                pixels.push_back(p & 0xFFFFFFU);
            }
        }
        return {width, height, std::move(pixels)};
    }

    void moveMouse(Point p) const override { m_input->moveMouse(p); }
    void buttonDown(int button) const override { m_input->button(button, true); }
    void buttonUp(int button) const override { m_input->button(button, false); }
    void pressKey(std::string_view keysym) const override { pressKeys(keysym); }
    void pressKeys(std::string_view chord) const override
    {
        const std::vector<std::string> keys = chordKeys(chord);
        for (const std::string& k : keys) {
            keyOrThrow(k, true);
        }
        std::for_each(keys.rbegin(), keys.rend(),
                      [this](const std::string& k) { keyOrThrow(k, false); });
    }
    void typeText(std::string_view text) const override
    {
        for (const char c : text) {
            const bool typable = c == '\n' || c == '\t' || (c >= 0x20 && c < 0x7F);
            if (!typable || !m_input->character(static_cast<char32_t>(c))) {
                throw Error("typeText: only printable ASCII, tab and newline can be typed");
            }
        }
    }

    void activate(WindowId w) const override
    {
        onWindow(w, "workspace.activeClient = c;");
        if (!waitUntil([&] { return activeWindow() == w; })) {
            throw Error("KWin did not activate window " + std::to_string(w));
        }
    }
    void requestClose(WindowId w) const override { onWindow(w, "c.closeWindow();"); }
    void resize(WindowId w, int width, int height) const override
    {
        const Rect r = clientRect(w);
        onWindow(w, "c.frameGeometry = {x: " + std::to_string(r.x) + ", y: " + std::to_string(r.y) +
                        ", width: " + std::to_string(width) +
                        ", height: " + std::to_string(height) + "};");
    }

private:
    // Runs `body` as a KWin script, with `nonce` defined; its answer is what follows
    // "XT<nonce> " in the line it prints.
    [[nodiscard]] std::string run(const std::string& body) const
    {
        const std::string nonce = std::to_string(++m_scripts);
        const fs::path file = m_root.path() / ("script" + nonce + ".js");
        std::ofstream(file) << "var nonce = '" << nonce << "';\n" << body << "\n";
        const std::string name = "xt" + nonce;
        const std::string marker = "XT" + nonce + " ";
        const std::size_t from = m_kwin->err().size();
        DBusMessage* loaded = m_bus->call("/Scripting", "org.kde.kwin.Scripting", "loadScript",
                                          [&](DBusMessageIter& args) {
                                              appendString(args, file.string());
                                              appendString(args, name);
                                          });
        dbus_message_unref(loaded);
        dbus_message_unref(
            m_bus->call("/Scripting", "org.kde.kwin.Scripting", "start", [](DBusMessageIter&) {}));
        std::string answer;
        const bool answered = xt::waitUntil(
            [&] {
                const std::string& err = m_kwin->err();
                const auto at = err.find(marker, from);
                const auto end = at == std::string::npos ? at : err.find('\n', at);
                if (end == std::string::npos) {
                    return !m_kwin->running();
                }
                answer = err.substr(at + marker.size(), end - at - marker.size());
                return true;
            },
            defaultTimeout, Duration{2});
        dbus_message_unref(m_bus->call("/Scripting", "org.kde.kwin.Scripting", "unloadScript",
                                       [&](DBusMessageIter& args) { appendString(args, name); }));
        std::error_code ignored;
        fs::remove(file, ignored);
        if (!answered || answer.empty()) {
            throw Error("KWin's script gave no answer");
        }
        return answer;
    }

    // Every normal window and dialog, as KWin lists them.
    [[nodiscard]] json windows() const
    {
        const std::string answer = run(R"(var out = [];
var all = workspace.clientList();
for (var i = 0; i < all.length; ++i) {
    var c = all[i];
    if (!c.normalWindow && !c.dialog) continue;
    var f = c.frameGeometry, b = c.bufferGeometry;
    out.push({uuid: c.internalId.toString(), caption: c.caption, active: c.active,
              minimized: c.minimized, frame: [f.x, f.y, f.width, f.height],
              buffer: [b.x, b.y, b.width, b.height]});
}
print('XT' + nonce + ' ' + JSON.stringify(out));)");
        return json::parse(answer);
    }
    void onWindow(WindowId w, const std::string& action) const
    {
        const json v = windowOrThrow(w);
        static_cast<void>(
            run("var all = workspace.clientList();\nfor (var i = 0; i < all.length; "
                "++i) {\n    var c = all[i];\n    if (c.internalId.toString() == '" +
                v.at("uuid").get<std::string>() + "') {\n        " + action +
                "\n    }\n}\nprint('XT' + nonce + ' done');"));
    }
    [[nodiscard]] WindowId idOf(const json& w) const
    {
        const auto [at, added] =
            m_ids.try_emplace(w.at("uuid").get<std::string>(), m_ids.size() + 1);
        return at->second;
    }
    [[nodiscard]] std::optional<json> window(WindowId w) const
    {
        for (const json& v : windows()) {
            if (idOf(v) == w) {
                return v;
            }
        }
        return std::nullopt;
    }
    [[nodiscard]] json windowOrThrow(WindowId w) const
    {
        auto v = window(w);
        if (!v) {
            throw Error("KWin has no window " + std::to_string(w));
        }
        return *v;
    }
    static Rect rectOf(const json& r)
    {
        return {r.at(0).get<int>(), r.at(1).get<int>(), r.at(2).get<int>(), r.at(3).get<int>()};
    }
    void keyOrThrow(const std::string& keysym, bool down) const
    {
        if (!m_input->key(keysym, down)) {
            throw Error("no key on the keyboard gives \"" + keysym + "\"");
        }
    }

    TempDir m_root{"xt-kwin"};
    Environment m_env;
    std::vector<fs::path> m_userDirs;
    fs::path m_wayland;
    mutable std::vector<Process> m_daemons;
    Process* m_kwin = nullptr;
    std::optional<Bus> m_bus;
    std::optional<FakeInput> m_input;
    mutable unsigned long m_scripts = 0;
    // KWin names its windows by UUID; the bed by number, in the order it met them.
    mutable std::map<std::string, WindowId> m_ids;
};

}  // namespace

std::unique_ptr<Desktop> makeKWinDesktop()
{
    return std::make_unique<KWinDesktop>();
}

}  // namespace xt::detail
