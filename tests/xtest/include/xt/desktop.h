// One private desktop of the bed, whichever display server runs it: a lane. A scenario written
// against this class runs on every lane it holds on; what only one lane has (X window properties,
// the window manager's frame and menus) is reached through that lane's own classes.
//
//   X11:      Xvfb + openbox (Session, Display), input through XTest.
//   Wayland:  headless sway (SwaySession), pixels through grim, input through a virtual pointer
//             and keyboard of the bed's own, windows through sway's IPC.
//   SwayDefaults: the same sway with its own policy for activation requests, as shipped.
//   KWin:     kwin_wayland on its virtual backend, windows through its scripting, pixels through
//             its screenshot interface, input through its fake-input protocol.
//   Gnome:    GNOME Shell headless, windows, input and pixels through an extension of the bed's.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xt/geometry.h"
#include "xt/image.h"
#include "xt/process.h"
#include "xt/wait.h"

namespace xt {

class Display;
class Session;
struct SwayScreen;

enum class Lane
{
    X11,
    Wayland,
    // sway as the Wayland lane, but answering activation requests as sway does by default (only
    // marking the window urgent), as its users have it.
    SwayDefaults,
    // KWin 5.27 on its virtual backend, with its configuration as shipped.
    KWin,
    // GNOME Shell 43 headless, with its configuration as shipped.
    Gnome
};
[[nodiscard]] const char* nameOf(Lane lane);
std::ostream& operator<<(std::ostream& os, Lane lane);

// The lanes a scenario holds on.
class Lanes
{
public:
    constexpr Lanes(std::initializer_list<Lane> lanes)
    {
        for (const Lane l : lanes) {
            m_bits |= bit(l);
        }
    }
    [[nodiscard]] constexpr bool contains(Lane l) const { return (m_bits & bit(l)) != 0; }

private:
    static constexpr unsigned bit(Lane l) { return 1U << static_cast<unsigned>(l); }
    unsigned m_bits = 0;
};
inline constexpr Lanes allLanes{Lane::X11, Lane::Wayland};
inline constexpr Lanes x11Only{Lane::X11};
// Every lane, for the cases that a compositor's policy decides: modality and focus.
inline constexpr Lanes everyDesktop{Lane::X11, Lane::Wayland, Lane::SwayDefaults, Lane::KWin,
                                    Lane::Gnome};
// Each lane in the order the tables list their cases.
inline constexpr std::array<Lane, 5> lanesInOrder{Lane::X11, Lane::Wayland, Lane::SwayDefaults,
                                                  Lane::KWin, Lane::Gnome};

// A top-level window: an X window on X11, a sway container on Wayland.
using WindowId = unsigned long;

class Desktop
{
public:
    virtual ~Desktop() = default;
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    [[nodiscard]] virtual Lane lane() const = 0;

    // ---- Programs, as the session's Environment and user directories describe them.
    [[nodiscard]] virtual const Environment& environment() const = 0;
    [[nodiscard]] virtual std::vector<std::filesystem::path> userFiles() const = 0;
    [[nodiscard]] Process start(const std::string& program,
                                const std::vector<std::string>& args = {}) const;
    [[nodiscard]] virtual Process start(const std::string& program,
                                        const std::vector<std::string>& args,
                                        const Environment& env) const = 0;

    [[nodiscard]] virtual Rect screenRect() const = 0;
    // Polls `condition`, with the display server in step before each try.
    [[nodiscard]] virtual bool waitUntil(const std::function<bool()>& condition,
                                         Duration timeout = defaultTimeout) const;
    // Once this returns, the window manager (compositor) has dealt with everything sent to it
    // before, such as a program's request for focus.
    virtual void settle() const = 0;

    // ---- Top-level windows.
    [[nodiscard]] virtual std::vector<WindowId> clients() const = 0;
    [[nodiscard]] virtual std::optional<WindowId> clientByCaption(
        std::string_view caption) const = 0;
    // Waits for a client with exactly this caption; throws Error when none comes.
    [[nodiscard]] WindowId findClient(std::string_view caption,
                                      Duration timeout = defaultTimeout) const;
    [[nodiscard]] virtual bool exists(WindowId w) const = 0;
    // On the screen: mapped, not minimised.
    [[nodiscard]] virtual bool mapped(WindowId w) const = 0;
    [[nodiscard]] virtual std::string caption(WindowId w) const = 0;
    // The area the program draws in, in screen coordinates. sway lists the size it has asked a
    // window for before the program has drawn it; the screen shows when it has.
    [[nodiscard]] virtual Rect clientRect(WindowId w) const = 0;
    // The window with whatever the window manager draws around it.
    [[nodiscard]] virtual Rect frameRect(WindowId w) const = 0;
    // The window that has the keyboard.
    [[nodiscard]] virtual std::optional<WindowId> activeWindow() const = 0;

    // ---- Pixels, as shown on the screen; `area` in screen coordinates, inside the screen.
    [[nodiscard]] virtual Image grab(const Rect& area) const = 0;

    // ---- Input, as a user's mouse and keyboard give it. Each returns once the display server
    // has handled it.
    virtual void moveMouse(Point p) const = 0;
    virtual void buttonDown(int button = 1) const = 0;
    virtual void buttonUp(int button = 1) const = 0;
    void click(Point p, int button = 1) const;
    // A keysym name: "Return", "Escape", "F4", "a", "space", "KP_Enter".
    virtual void pressKey(std::string_view keysym) const = 0;
    // A chord such as "alt+F4" or "ctrl+shift+Tab": the modifiers held in order while the last
    // key is pressed.
    virtual void pressKeys(std::string_view chord) const = 0;
    // Printable ASCII, '\n' and '\t', with Shift where it is needed.
    virtual void typeText(std::string_view text) const = 0;

    // ---- What a user asks of the window manager.
    virtual void activate(WindowId w) const = 0;
    virtual void requestClose(WindowId w) const = 0;
    // The client area to `width` x `height`, its top-left staying where it is.
    virtual void resize(WindowId w, int width, int height) const = 0;

    // ---- The X11 lane's own classes; null on other lanes.
    [[nodiscard]] virtual const Display* x11() const { return nullptr; }
    [[nodiscard]] virtual const Session* x11Session() const { return nullptr; }
    // The same for what holds only on X11; throws Error on other lanes.
    [[nodiscard]] const Display& x11Display() const;

protected:
    Desktop() = default;
};

// A private desktop of that lane, ready for programs.
[[nodiscard]] std::unique_ptr<Desktop> makeDesktop(Lane lane);
// The Wayland lane with an output of that size and scale. Its rectangles, points and pixels are
// the output's pixels, as the X11 lane's are the X screen's, whatever the scale.
[[nodiscard]] std::unique_ptr<Desktop> makeDesktop(const SwayScreen& screen);
// The X11 lane's windows, pixels and input through a display of the caller's, which must outlive
// it; it starts no programs (environment(), userFiles() and start() throw Error).
[[nodiscard]] std::unique_ptr<Desktop> desktopOver(const Display& display);
// The X11 lane over a session and display of the caller's, which must outlive it: for tests that
// also need what only that lane's session has (its screen, the accessibility bus, a portal).
[[nodiscard]] std::unique_ptr<Desktop> desktopOver(const Session& session, const Display& display);

}  // namespace xt
