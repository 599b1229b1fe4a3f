// The Wayland lane: headless sway. Windows and focus come from sway's layout tree, pixels from
// grim, input from the bed's virtual pointer and keyboard. sway's tree is in units of the
// output's scale; everything here is in the output's pixels.
#include <algorithm>
#include <functional>

#include "chord.h"
#include "lanes.h"
#include "sway_ipc.h"
#include "virtual_seat.h"
#include "xt/sway_session.h"

namespace xt::detail {

namespace {

using nlohmann::json;

// Scales position and size alike: at scale 2, a node at 10,20 of 300 x 200 units becomes 20,40 of
// 600 x 400 pixels. A missing field throws, since at() is used rather than a default.
Rect rectOf(const json& r, int scale)
{
    return {r.at("x").get<int>() * scale, r.at("y").get<int>() * scale,
            r.at("width").get<int>() * scale, r.at("height").get<int>() * scale};
}

// Division rounded down, for negative pixels too, where C++ would round towards zero: -3 at scale
// 2 gives -((3 + 1) / 2) = -2, not -1. Negating both argument and result rounds up instead, which
// is how grab() finds its far edges: -unitsBelow(-5, 2) is 3.
int unitsBelow(int pixels, int scale)
{
    return pixels >= 0 ? pixels / scale : -((-pixels + scale - 1) / scale);
}

// A program's window, as opposed to the outputs, workspaces and containers that hold them.
bool isView(const json& node)
{
    return node.contains("shell") && !node.at("shell").is_null();
}

// Depth first, a node before its children and tiled children before floating ones. This order
// decides which window clientByCaption() picks and how clients() is sorted.
void forEachView(const json& node, const std::function<void(const json&)>& visit)
{
    if (isView(node)) {
        visit(node);
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
        if (node.contains(children)) {
            for (const json& child : node.at(children)) {
                forEachView(child, visit);
            }
        }
    }
}

class WaylandDesktop final : public Desktop
{
public:
    [[nodiscard]] Lane lane() const override
    {
        return m_activation == SwayActivation::Granted ? Lane::Wayland : Lane::SwayDefaults;
    }
    [[nodiscard]] const Environment& environment() const override
    {
        return m_session.environment();
    }
    [[nodiscard]] std::vector<std::filesystem::path> userFiles() const override
    {
        return m_session.userFiles();
    }
    [[nodiscard]] Process start(const std::string& program, const std::vector<std::string>& args,
                                const Environment& env) const override
    {
        return m_session.start(program, args, env);
    }
    [[nodiscard]] Rect screenRect() const override
    {
        return {0, 0, m_session.screen().width, m_session.screen().height};
    }
    // The tree itself is dropped; only the exchange with sway matters here.
    void settle() const override { static_cast<void>(m_ipc.tree()); }

    [[nodiscard]] std::vector<WindowId> clients() const override
    {
        std::vector<WindowId> ids;
        forEachView(m_ipc.tree(),
                    [&](const json& v) { ids.push_back(v.at("id").get<WindowId>()); });
        return ids;
    }
    // The first match in tree order wins when several windows share a caption. A name may be null,
    // and the is_string() test keeps get<std::string>() from throwing on it.
    [[nodiscard]] std::optional<WindowId> clientByCaption(std::string_view caption) const override
    {
        std::optional<WindowId> found;
        forEachView(m_ipc.tree(), [&](const json& v) {
            if (!found && v.at("name").is_string() && v.at("name").get<std::string>() == caption) {
                found = v.at("id").get<WindowId>();
            }
        });
        return found;
    }
    [[nodiscard]] bool exists(WindowId w) const override { return view(w).has_value(); }
    // False for a window that is gone as well as for a hidden one; unlike caption() and the
    // rectangles, it doesn't throw.
    [[nodiscard]] bool mapped(WindowId w) const override
    {
        const auto v = view(w);
        return v && v->value("visible", false);
    }
    [[nodiscard]] std::string caption(WindowId w) const override
    {
        const json v = viewOrThrow(w);
        return v.at("name").is_string() ? v.at("name").get<std::string>() : std::string();
    }
    [[nodiscard]] Rect clientRect(WindowId w) const override
    {
        const json v = viewOrThrow(w);
        const Rect outer = rectOf(v.at("rect"), scale());
        const Rect inner = rectOf(v.at("window_rect"), scale());
        // window_rect is relative to the node's own rect, so it has to be shifted: an outer corner
        // at 100,50 and an inner one at 2,25 put the client at 102,75.
        return inner.translated(outer.x, outer.y);
    }
    [[nodiscard]] Rect frameRect(WindowId w) const override
    {
        return rectOf(viewOrThrow(w).at("rect"), scale());
    }
    // Focus on an empty workspace gives nothing, because only views are visited.
    [[nodiscard]] std::optional<WindowId> activeWindow() const override
    {
        std::optional<WindowId> found;
        forEachView(m_ipc.tree(), [&](const json& v) {
            if (v.value("focused", false)) {
                found = v.at("id").get<WindowId>();
            }
        });
        return found;
    }

    [[nodiscard]] Image grab(const Rect& area) const override
    {
        // grim takes whole units, and gives each its scale's pixels: the units round `area`.
        const int s = scale();
        // The near edges round down and the far ones up, so the units cover all of `area`. At
        // scale 2, x = 5 with width 4 gives left 2 and right 5: three units, or six pixels
        // starting at pixel 4.
        const int left = unitsBelow(area.x, s);
        const int top = unitsBelow(area.y, s);
        const int right = -unitsBelow(-area.right(), s);
        const int bottom = -unitsBelow(-area.bottom(), s);
        Image units = m_session.grabUnits({left, top, right - left, bottom - top});
        if (left * s == area.x && top * s == area.y && units.width() == area.width &&
            units.height() == area.height) {
            return units;
        }
        // Cuts off the rounding's surplus, with `area` made relative to the grabbed image: in the
        // example above the crop starts at 5 - 4 = 1 and is 4 wide.
        return units.cropped(area.translated(-left * s, -top * s));
    }

    void moveMouse(Point p) const override { m_seat.moveMouse(p); }
    void buttonDown(int button) const override { m_seat.button(button, true); }
    // The release must come before the parking move, or the button would come up in the corner.
    // Afterwards the pointer is no longer over the target, so a hover needs a new moveMouse().
    void buttonUp(int button) const override
    {
        m_seat.button(button, false);
        parkPointer();
    }
    void pressKey(std::string_view keysym) const override { pressKeys(keysym); }
    // Keys go down in the chord's order and come up in reverse, so modifiers named first are held
    // around the keys after them.
    void pressKeys(std::string_view chord) const override
    {
        const std::vector<std::string> keys = chordKeys(chord);
        for (const std::string& k : keys) {
            keyOrThrow(k, true);
        }
        std::for_each(keys.rbegin(), keys.rend(),
                      [this](const std::string& k) { keyOrThrow(k, false); });
    }
    // Characters are checked one by one as they are typed, so those before a rejected one have
    // already been sent. Bytes of a multi-byte UTF-8 character fail the range test whether char is
    // signed or not.
    void typeText(std::string_view text) const override
    {
        for (const char c : text) {
            const bool typable = c == '\n' || c == '\t' || (c >= 0x20 && c < 0x7F);
            if (!typable || !m_seat.character(static_cast<char32_t>(c))) {
                throw Error("typeText: only printable ASCII, tab and newline can be typed");
            }
        }
    }

    void activate(WindowId w) const override
    {
        m_ipc.command("[con_id=" + std::to_string(w) + "] focus");
        // The focus is confirmed from the tree rather than assumed from the command. An empty
        // activeWindow() compares unequal to `w`, so having no focus just keeps the wait going.
        if (!waitUntil([&] { return activeWindow() == w; })) {
            throw Error("sway did not focus window " + std::to_string(w));
        }
    }
    // Doesn't wait for the window to go; a caller that needs it gone has to poll exists().
    void requestClose(WindowId w) const override
    {
        m_ipc.command("[con_id=" + std::to_string(w) + "] kill");
    }
    // Takes pixels but sends units, rounded down: a width of 801 at scale 2 asks for 400 units,
    // which is 800 pixels.
    void resize(WindowId w, int width, int height) const override
    {
        m_ipc.command("[con_id=" + std::to_string(w) + "] resize set width " +
                      std::to_string(width / scale()) + " px height " +
                      std::to_string(height / scale()) + " px");
    }

    WaylandDesktop(const SwayScreen& screen, SwayActivation activation)
        : m_activation(activation), m_session(screen, activation)
    {
        parkPointer();
    }

private:
    [[nodiscard]] int scale() const { return m_session.screen().scale; }

    // sway draws its cursor into the very pixels grim reads, so at start and once a button is
    // released the pointer goes out of the way, to the screen's last pixel; it and its shadow
    // take the corner's 16 x 16 units, where the bed puts no window.
    void parkPointer() const
    {
        m_seat.moveMouse({m_session.screen().width - 1, m_session.screen().height - 1});
    }

    // Returns a copy of the node, so the result outlives the tree it was found in.
    [[nodiscard]] std::optional<json> view(WindowId w) const
    {
        std::optional<json> found;
        forEachView(m_ipc.tree(), [&](const json& v) {
            if (v.at("id").get<WindowId>() == w) {
                found = v;
            }
        });
        return found;
    }
    [[nodiscard]] json viewOrThrow(WindowId w) const
    {
        auto v = view(w);
        if (!v) {
            throw Error("sway has no window " + std::to_string(w));
        }
        return *v;
    }
    void keyOrThrow(const std::string& keysym, bool down) const
    {
        if (!m_seat.key(keysym, down)) {
            throw Error("no key on the keyboard gives \"" + keysym + "\"");
        }
    }

    SwayActivation m_activation;
    // The order of these members matters: the connection and the seat take their sockets from the
    // session, so it is built first and, as destruction runs in reverse, torn down last.
    SwaySession m_session;
    SwayIpc m_ipc{m_session.ipcSocket()};
    // Positions in the output's pixels: sway divides them by the scale.
    VirtualSeat m_seat{m_session.waylandSocket(), m_session.screen().width,
                       m_session.screen().height};
};

}  // namespace

std::unique_ptr<Desktop> makeWaylandDesktop(const SwayScreen& screen, SwayActivation activation)
{
    return std::make_unique<WaylandDesktop>(screen, activation);
}

}  // namespace xt::detail
