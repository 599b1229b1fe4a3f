// The X11 lane: everything is the Session's and the Display's, its own or, over a display of the
// caller's, that one's alone.
#include <optional>
#include <utility>

#include "lanes.h"
#include "xt/display.h"
#include "xt/session.h"

namespace xt::detail {

namespace {

// Has three forms: owning both session and display, borrowing only a display, or borrowing both.
// Windows, input and pixels go through m_display in all of them; only environment(), userFiles()
// and start() need a session.
class X11Desktop final : public Desktop
{
public:
    // std::in_place builds the Own inside the optional, and the other two members then point into
    // it.
    X11Desktop() : m_own(std::in_place), m_session(&m_own->session), m_display(m_own->display) {}
    // m_session keeps its null default here, so environment(), userFiles() and start() throw.
    explicit X11Desktop(const Display& display) : m_display(display) {}
    X11Desktop(const Session& session, const Display& display)
        : m_session(&session), m_display(display)
    {}

    [[nodiscard]] Lane lane() const override { return Lane::X11; }
    [[nodiscard]] const Environment& environment() const override
    {
        return session().environment();
    }
    [[nodiscard]] std::vector<std::filesystem::path> userFiles() const override
    {
        return session().userFiles();
    }
    [[nodiscard]] Process start(const std::string& program, const std::vector<std::string>& args,
                                const Environment& env) const override
    {
        return session().start(program, args, env);
    }
    [[nodiscard]] Rect screenRect() const override { return m_display.screenRect(); }
    // Replaces the inherited wait with the display's own, so every wait made through this desktop
    // goes by way of m_display.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                                 Duration timeout) const override
    {
        return m_display.waitUntil(condition, timeout);
    }
    void settle() const override { m_display.syncWindowManager(); }

    [[nodiscard]] std::vector<WindowId> clients() const override { return m_display.clients(); }
    [[nodiscard]] std::optional<WindowId> clientByCaption(std::string_view caption) const override
    {
        return m_display.clientByCaption(caption);
    }
    [[nodiscard]] bool exists(WindowId w) const override { return m_display.exists(w); }
    [[nodiscard]] bool mapped(WindowId w) const override { return m_display.mapped(w); }
    [[nodiscard]] std::string caption(WindowId w) const override { return m_display.caption(w); }
    [[nodiscard]] Rect clientRect(WindowId w) const override { return m_display.clientRect(w); }
    [[nodiscard]] Rect frameRect(WindowId w) const override { return m_display.frameRect(w); }
    [[nodiscard]] std::optional<WindowId> activeWindow() const override
    {
        return m_display.activeWindow();
    }
    [[nodiscard]] Image grab(const Rect& area) const override { return m_display.grab(area); }

    void moveMouse(Point p) const override { m_display.moveMouse(p); }
    void buttonDown(int button) const override { m_display.buttonDown(button); }
    void buttonUp(int button) const override { m_display.buttonUp(button); }
    void pressKey(std::string_view keysym) const override { m_display.pressKey(keysym); }
    void pressKeys(std::string_view chord) const override { m_display.pressKeys(chord); }
    void typeText(std::string_view text) const override { m_display.typeText(text); }

    void activate(WindowId w) const override { m_display.activate(w); }
    void requestClose(WindowId w) const override { m_display.requestClose(w); }
    // moveResize() wants a position too, so the frame's present corner is read and passed back to
    // resize the window in place.
    void resize(WindowId w, int width, int height) const override
    {
        const Point at = m_display.frameRect(w).topLeft();
        m_display.moveResize(w, at.x, at.y, width, height);
    }

    [[nodiscard]] const Display* x11() const override { return &m_display; }
    // Null for a desktop made over a display alone, so callers must test it; x11() is never null.
    [[nodiscard]] const Session* x11Session() const override { return m_session; }

private:
    // The session is declared before the display because the display is opened by the session's
    // name; it also outlives the display on destruction.
    struct Own
    {
        Own() : display(session.displayName()) {}
        Session session;
        Display display;
    };

    // The one gate to the session: methods that need it come through here and get an Error instead
    // of dereferencing null.
    [[nodiscard]] const Session& session() const
    {
        if (m_session == nullptr) {
            throw Error("a desktop over a display of the caller's starts no programs");
        }
        return *m_session;
    }

    // Empty when the caller supplied the display. It must stay declared before the pointer and the
    // reference below, which the default constructor initialises from its contents.
    std::optional<Own> m_own;
    const Session* m_session = nullptr;
    // Refers either into m_own or to the caller's object.
    const Display& m_display;
};

}  // namespace

// The returned desktop owns its session and display, and both end with it.
std::unique_ptr<Desktop> makeX11Desktop()
{
    return std::make_unique<X11Desktop>();
}

}  // namespace xt::detail

namespace xt {

// The display is borrowed, not copied: it must outlive the returned desktop, so a temporary won't
// do.
std::unique_ptr<Desktop> desktopOver(const Display& display)
{
    return std::make_unique<detail::X11Desktop>(display);
}

// Both arguments are borrowed and must outlive the result. Nothing here checks that the display
// belongs to the session; programs start in one and windows are looked up on the other.
std::unique_ptr<Desktop> desktopOver(const Session& session, const Display& display)
{
    return std::make_unique<detail::X11Desktop>(session, display);
}

}  // namespace xt
