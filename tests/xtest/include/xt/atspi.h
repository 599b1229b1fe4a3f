// The session's programs as a screen reader sees them: a client of the accessibility bus that
// Session::startAccessibility() starts, through libatspi, the library screen readers use.
// One client per test process: the library keeps its connection process-wide.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "xt/geometry.h"
#include "xt/wait.h"

// libatspi's own names, which are reserved ones.
// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp): see above
struct _AtspiAccessible;
struct _AtspiEventListener;
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)

namespace xt {

class Session;

namespace atspi {

// A reference to one accessible object of a program. Every query is a call to the program
// (nothing is cached), and a query the program does not answer gives an empty value.
class Object
{
public:
    Object() = default;
    // Takes over a reference the caller owns.
    explicit Object(_AtspiAccessible* owned) noexcept : m_obj(owned) {}
    Object(const Object& other);
    Object& operator=(const Object& other);
    Object(Object&& other) noexcept;
    Object& operator=(Object&& other) noexcept;
    ~Object();

    explicit operator bool() const noexcept { return m_obj != nullptr; }
    friend bool operator==(const Object& a, const Object& b) noexcept { return a.m_obj == b.m_obj; }
    [[nodiscard]] _AtspiAccessible* raw() const noexcept { return m_obj; }

    [[nodiscard]] std::string name() const;
    [[nodiscard]] std::string description() const;
    // The role's name as AT-SPI spells it: "push button", "table", "spin button".
    [[nodiscard]] std::string role() const;
    // State names as AT-SPI spells them: "focused", "modal", "checked", "expandable".
    [[nodiscard]] std::set<std::string> states() const;
    [[nodiscard]] bool has(std::string_view state) const
    {
        return states().contains(std::string(state));
    }
    [[nodiscard]] std::vector<Object> children() const;
    [[nodiscard]] Object parent() const;
    [[nodiscard]] int indexInParent() const;
    [[nodiscard]] std::vector<std::string> interfaces() const;
    // "role 'name'", for messages.
    [[nodiscard]] std::string label() const;

    // This object and its descendants, depth first.
    [[nodiscard]] std::vector<Object> descendants() const;
    [[nodiscard]] std::vector<Object> findAll(
        const std::function<bool(const Object&)>& match) const;
    // The first descendant (or this) with that role and name; throws Error if there is none.
    [[nodiscard]] Object find(std::string_view role, std::string_view name) const;

    // ---- Action
    [[nodiscard]] std::vector<std::string> actions() const;
    // Throws Error if the object has no action of that name or the program refuses it.
    void doAction(std::string_view name) const;

    // ---- Value
    struct Value
    {
        double minimum = 0;
        double maximum = 0;
        double current = 0;
    };
    [[nodiscard]] std::optional<Value> value() const;
    [[nodiscard]] bool setValue(double value) const;

    // ---- Text and EditableText
    [[nodiscard]] std::string text() const;
    [[nodiscard]] bool setText(std::string_view text) const;

    // ---- Table: rows and columns; a cell's row and column in its table.
    [[nodiscard]] std::optional<std::pair<int, int>> tableSize() const;
    [[nodiscard]] Object cellAt(int row, int column) const;
    [[nodiscard]] std::optional<std::pair<int, int>> rowColumnOf(const Object& cell) const;

    // ---- Component: where it is on the screen.
    [[nodiscard]] Rect extents() const;

private:
    _AtspiAccessible* m_obj = nullptr;
};

std::ostream& operator<<(std::ostream& os, const Object& o);

// An event as the bus delivered it: "object:property-change:accessible-name",
// "object:state-changed:focused" and the like.
struct Event
{
    std::string type;
    Object source;
    int detail1 = 0;
    std::string text;  // the new name or description of a property change
};

class Client
{
public:
    // Connects to the accessibility bus of `session`, which must have been started, and listens
    // for the events of names, descriptions, states and focus.
    explicit Client(const Session& session);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // The program of that process once it is on the bus; throws Error if it does not come.
    // The client must be up: it is what connects this process to the bus.
    [[nodiscard]] static Object application(pid_t pid, Duration timeout = defaultTimeout);

    // Polls `condition`, handling the bus's events in between; true if it came to hold.
    [[nodiscard]] static bool waitUntil(const std::function<bool()>& condition,
                                        Duration timeout = defaultTimeout);
    // Every event `app` sent before this call has been handled: a call to the program comes back
    // only after what it sent before.
    static void settle(const Object& app);

    [[nodiscard]] const std::vector<Event>& events() const { return m_events; }
    void clearEvents() { m_events.clear(); }

private:
    std::vector<Event> m_events;
    _AtspiEventListener* m_listener = nullptr;
};

}  // namespace atspi
}  // namespace xt
