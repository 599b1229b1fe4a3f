#include "xt/session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dbus/dbus.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <utility>

#include "desktop_env.h"
#include "xt/cover_window.h"
#include "xt/display.h"

namespace fs = std::filesystem;

namespace xt {

namespace {

using detail::startTimeout;

// Openbox as a desktop would have it, written down in full so that no configuration of the
// user's is read. A new window gets the focus; Alt+F4 closes the focused window; Alt+Space and
// the title bar's icon open the window menu; the title bar's buttons and edges work as usual.
// No binding may claim a plain button press on the whole "Frame": that would take the press
// from the title bar's buttons.
constexpr const char* rcXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <resistance><strength>0</strength><screen_edge_strength>0</screen_edge_strength></resistance>
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy><center>no</center></placement>
  <theme>
    <name>Clearlooks</name>
    <titleLayout>NLIMC</titleLayout>
    <keepBorder>yes</keepBorder>
    <animateIconify>no</animateIconify>
  </theme>
  <desktops><number>1</number></desktops>
  <margins><top>0</top><bottom>0</bottom><left>0</left><right>0</right></margins>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
    <keybind key="A-space"><action name="ShowMenu"><menu>client-menu</menu></action></keybind>
  </keyboard>
  <mouse>
    <dragThreshold>3</dragThreshold>
    <doubleClickTime>300</doubleClickTime>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
      <mousebind button="Left" action="DoubleClick"><action name="ToggleMaximize"/></mousebind>
    </context>
    <context name="Top">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Resize"/></mousebind>
    </context>
    <context name="Bottom">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Resize"/></mousebind>
    </context>
    <context name="Left">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Resize"/></mousebind>
    </context>
    <context name="Right">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Resize"/></mousebind>
    </context>
    <context name="TLCorner">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Resize"/></mousebind>
    </context>
    <context name="TRCorner">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Resize"/></mousebind>
    </context>
    <context name="BLCorner">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Resize"/></mousebind>
    </context>
    <context name="BRCorner">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Resize"/></mousebind>
    </context>
    <context name="Icon">
      <mousebind button="Left" action="Press">
        <action name="Focus"/><action name="Raise"/>
        <action name="ShowMenu"><menu>client-menu</menu></action>
      </mousebind>
    </context>
    <context name="Iconify">
      <mousebind button="Left" action="Click"><action name="Iconify"/></mousebind>
    </context>
    <context name="Maximize">
      <mousebind button="Left" action="Click"><action name="ToggleMaximize"/></mousebind>
    </context>
    <context name="Close">
      <mousebind button="Left" action="Click"><action name="Close"/></mousebind>
    </context>
  </mouse>
</openbox_config>
)";

// org.a11y.Bus's GetAddress, without starting the bus if nobody owns the name yet: the session's
// own launcher is on its way. Empty until it answers.
std::string accessibilityBusAddress(const std::string& sessionBus)
{
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* bus = dbus_connection_open_private(sessionBus.c_str(), &error);
    std::string address;
    if (bus != nullptr && dbus_bus_register(bus, &error)) {
        DBusMessage* call = dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus",
                                                         "org.a11y.Bus", "GetAddress");
        dbus_message_set_auto_start(call, FALSE);
        DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, call, 2000, &error);
        const char* text = nullptr;
        if (reply != nullptr &&
            dbus_message_get_args(reply, &error, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID)) {
            address = text;
        }
        if (reply != nullptr) {
            dbus_message_unref(reply);
        }
        dbus_message_unref(call);
    }
    if (bus != nullptr) {
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
    }
    dbus_error_free(&error);
    return address;
}

}  // namespace

Session::Session() : Session(SessionScreen{})
{}

Session::Session(int depth) : Session(SessionScreen{.depth = depth, .resources = {}})
{}

Session::Session(SessionScreen screen) : m_screen(std::move(screen))
{
    const Environment base = detail::desktopFreeEnvironment();
    m_serverEnv = base;
    m_serverEnv.merge(detail::privateDirs(m_root.path() / "server", nullptr));
    m_env = base;
    m_env.merge(detail::privateDirs(m_root.path() / "user", &m_userDirs));

    startServer();
    startBus();
    startWindowManager();
}

Session::~Session()
{
    // The window manager and the bus before the server they are clients of.
    while (!m_daemons.empty()) {
        m_daemons.back().terminate();
        m_daemons.pop_back();
    }
}

void Session::startServer()
{
    // -displayfd makes the server pick a free display and tell which once it accepts clients,
    // so that parallel sessions never race for a number. Without -auth no cookie is written.
    std::vector<std::string> args{"-displayfd", "1"};
    for (int screen = 0; screen < m_screen.screens; ++screen) {
        args.insert(args.end(),
                    {"-screen", std::to_string(screen),
                     std::to_string(m_screen.width) + "x" + std::to_string(m_screen.height) + "x" +
                         std::to_string(m_screen.depth)});
    }
    args.insert(args.end(), {"-nolisten", "tcp", "-noreset", "-dpi", "96"});
    Process& server = m_daemons.emplace_back("Xvfb", args, m_serverEnv, m_root.path());
    m_display = ":" + detail::firstLine(server, "Xvfb");
    m_serverEnv["DISPLAY"] = m_display;
    m_env["DISPLAY"] = m_display;
    if (!m_screen.resources.empty()) {
        // What xrdb does: the server keeps the property, so it outlives this connection.
        const Display display(m_display);
        XChangeProperty(display.raw(), display.root(), XA_RESOURCE_MANAGER, XA_STRING, 8,
                        PropModeReplace,
                        reinterpret_cast<const unsigned char*>(m_screen.resources.data()),
                        static_cast<int>(m_screen.resources.size()));
        XSync(display.raw(), False);
    }
}

void Session::startBus()
{
    const std::string address = detail::startSessionBus(
        m_daemons, m_serverEnv, m_root.path() / "server" / "runtime" / "bus", m_root.path());
    m_serverEnv["DBUS_SESSION_BUS_ADDRESS"] = address;
    m_env["DBUS_SESSION_BUS_ADDRESS"] = address;
}

void Session::startWindowManager()
{
    const fs::path rc = m_root.path() / "server" / "rc.xml";
    std::ofstream(rc) << rcXml;
    Process& wm = m_daemons.emplace_back(
        "openbox", std::vector<std::string>{"--config-file", rc.string(), "--sm-disable"},
        m_serverEnv, m_root.path());

    // Openbox announces itself (_NET_SUPPORTING_WM_CHECK) before it handles requests, and a
    // window mapped in between is never managed. So the session is ready only once a window of
    // its own has been managed; the map request is repeated until it is.
    const Display display(m_display);
    const auto failed = [&](const char* what) {
        return Error(std::string("openbox ") + what + " within " +
                     std::to_string(startTimeout.count()) + " ms: " + wm.err());
    };
    // _NET_WORKAREA is the last thing it sets up, and makes the first map request count.
    const auto announced = [&] {
        return (display.windowManager() &&
                !display.cardinals(display.root(), "_NET_WORKAREA").empty()) ||
               !wm.running();
    };
    if (!display.waitUntil(announced, startTimeout) || !wm.running()) {
        throw failed("did not start");
    }
    const auto listed = [&](WindowId w) {
        const std::vector<WindowId> clients = display.clients();
        return std::find(clients.begin(), clients.end(), w) != clients.end();
    };
    {
        const CoverWindow probe(display, {0, 0, 1, 1}, 0, CoverWindow::Kind::Managed,
                                "xt session probe");
        const auto managed = [&] {
            XMapWindow(display.raw(), probe.id());
            return display.waitUntil([&] { return listed(probe.id()); }, Duration{100});
        };
        if (!waitUntil(managed, startTimeout, Duration{0})) {
            throw failed("managed no window");
        }
        // Set while managing, so present by the time the window is listed.
        m_windowManagerIcon = display.icon(probe.id());
    }
    // Gone from the list again, so that tests see only their own windows.
    if (!display.waitUntil([&] { return display.clients().empty(); }, startTimeout)) {
        throw failed("kept a destroyed window");
    }
}

void Session::startAccessibility()
{
    if (accessible()) {
        return;
    }
    // --a11y=1 is what a screen reader sets at start: the bus tells toolkits accessibility is on.
    // The bus it starts, and the registry that bus starts, belong to the launcher's group.
    Process& launcher = m_daemons.emplace_back(
        "/usr/libexec/at-spi-bus-launcher",
        std::vector<std::string>{"--launch-immediately", "--a11y=1"}, m_serverEnv, m_root.path());
    const std::string& sessionBus = m_serverEnv.at("DBUS_SESSION_BUS_ADDRESS");
    std::string address;
    if (!waitUntil(
            [&] {
                return !(address = accessibilityBusAddress(sessionBus)).empty() ||
                       !launcher.running();
            },
            startTimeout) ||
        address.empty()) {
        throw Error("the accessibility bus did not come up within " +
                    std::to_string(startTimeout.count()) + " ms: " + launcher.err());
    }
    m_accessibilityBus = address;
}

std::vector<fs::path> Session::userFiles() const
{
    return detail::filesUnder(m_userDirs);
}

Process Session::start(const std::string& program, const std::vector<std::string>& args) const
{
    return start(program, args, m_env);
}

Process Session::start(const std::string& program, const std::vector<std::string>& args,
                       const Environment& env) const
{
    return {program, args, env, m_env.at("HOME")};
}

}  // namespace xt
