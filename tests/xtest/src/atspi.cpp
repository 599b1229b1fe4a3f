#include "xt/atspi.h"

#include <atspi/atspi.h>

#include <cstdlib>
#include <memory>

#include "xt/session.h"

namespace xt::atspi {

namespace {

// What libatspi hands over to be freed, freed at the end of the scope.
struct GFreer
{
    void operator()(gchar* p) const noexcept { g_free(p); }
};
using GText = std::unique_ptr<gchar, GFreer>;

struct Unref
{
    void operator()(gpointer p) const noexcept { g_object_unref(p); }
};
// Takes over a reference the caller already owns and adds none; a borrowed pointer put in here
// would be released once too often.
template <typename T>
using Ref = std::unique_ptr<T, Unref>;

// A failed call gives the empty value; its error is dropped.
class Err
{
public:
    Err() = default;
    Err(const Err&) = delete;
    Err& operator=(const Err&) = delete;
    ~Err() { g_clear_error(&m_error); }
    // NOLINTNEXTLINE(google-explicit-constructor): passed where libatspi takes GError**
    operator GError**() noexcept { return &m_error; }
    // Needed where the returned number alone cannot show a failure, since 0 may be a real answer.
    [[nodiscard]] bool failed() const noexcept { return m_error != nullptr; }
    [[nodiscard]] std::string message() const { return m_error ? m_error->message : ""; }

private:
    // GLib wants this null when a call begins, so one Err serves one call, and loops make a new
    // one each turn.
    GError* m_error = nullptr;
};

// Frees the library's string after copying it; null, as a failed call returns, becomes "".
std::string take(gchar* text)
{
    const GText owned(text);
    return owned ? std::string(owned.get()) : std::string();
}

// The result is null both for an empty object and for one that lacks the interface, so callers
// need a single test. The getters return a new reference, which the Ref releases.
template <typename Iface, typename Get>
Ref<Iface> iface(_AtspiAccessible* obj, Get get)
{
    return Ref<Iface>(obj ? get(obj) : nullptr);
}

// Each call waits this long for the program; a program that hangs fails the test, not the run.
constexpr int callTimeoutMs = 5000;

}  // namespace

// Both Objects then stand for the same accessible, each with a reference of its own to drop.
Object::Object(const Object& other) : m_obj(other.m_obj)
{
    if (m_obj) {
        g_object_ref(m_obj);
    }
}

Object& Object::operator=(const Object& other)
{
    if (this != &other) {
        // The copy takes its reference before the move assignment releases the old one, and is
        // left null, so its destructor releases nothing.
        Object copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Object::Object(Object&& other) noexcept : m_obj(other.m_obj)
{
    other.m_obj = nullptr;
}

Object& Object::operator=(Object&& other) noexcept
{
    if (this != &other) {
        if (m_obj) {
            // The old accessible is released here because m_obj is about to be overwritten; the
            // self-assignment test keeps this from dropping the very reference being moved.
            g_object_unref(m_obj);
        }
        m_obj = other.m_obj;
        other.m_obj = nullptr;
    }
    return *this;
}

Object::~Object()
{
    if (m_obj) {
        g_object_unref(m_obj);
    }
}

std::string Object::name() const
{
    Err e;
    return m_obj ? take(atspi_accessible_get_name(m_obj, e)) : "";
}

std::string Object::description() const
{
    Err e;
    return m_obj ? take(atspi_accessible_get_description(m_obj, e)) : "";
}

std::string Object::role() const
{
    Err e;
    return m_obj ? take(atspi_accessible_get_role_name(m_obj, e)) : "";
}

std::set<std::string> Object::states() const
{
    std::set<std::string> names;
    if (!m_obj) {
        return names;
    }
    const Ref<AtspiStateSet> set(atspi_accessible_get_state_set(m_obj));
    if (!set) {
        return names;
    }
    GArray* states = atspi_state_set_get_states(set.get());
    // Looking up a value's nick needs the enum class loaded, so a reference is held over the loop.
    // ATSPI_STATE_FOCUSED comes out as "focused"; a number the library has no name for is skipped.
    auto* type = static_cast<GEnumClass*>(g_type_class_ref(ATSPI_TYPE_STATE_TYPE));
    for (guint i = 0; i < states->len; ++i) {
        const int state = g_array_index(states, gint, i);
        if (const GEnumValue* v = g_enum_get_value(type, state)) {
            names.insert(v->value_nick);
        }
    }
    g_type_class_unref(type);
    g_array_free(states, TRUE);
    return names;
}

std::vector<Object> Object::children() const
{
    std::vector<Object> all;
    Err e;
    const int count = m_obj ? atspi_accessible_get_child_count(m_obj, e) : 0;
    // A failed count is not positive, so the loop does not run. A child that vanishes after the
    // count is left out, so a position in the result can be lower than the child's indexInParent.
    for (int i = 0; i < count; ++i) {
        Err ce;
        if (AtspiAccessible* child = atspi_accessible_get_child_at_index(m_obj, i, ce)) {
            // The new Object takes over the reference the call returned.
            all.emplace_back(child);
        }
    }
    return all;
}

Object Object::parent() const
{
    Err e;
    return Object(m_obj ? atspi_accessible_get_parent(m_obj, e) : nullptr);
}

int Object::indexInParent() const
{
    Err e;
    // Negative means no index; rowColumnOf relies on that.
    return m_obj ? atspi_accessible_get_index_in_parent(m_obj, e) : -1;
}

std::vector<std::string> Object::interfaces() const
{
    std::vector<std::string> names;
    if (!m_obj) {
        return names;
    }
    GArray* all = atspi_accessible_get_interfaces(m_obj);
    for (guint i = 0; i < all->len; ++i) {
        names.emplace_back(g_array_index(all, gchar*, i));
        // g_array_free releases the array's own storage but not the strings its elements point to,
        // so each is freed once copied.
        g_free(g_array_index(all, gchar*, i));
    }
    g_array_free(all, TRUE);
    return names;
}

std::string Object::label() const
{
    return role() + " '" + name() + "'";
}

std::vector<Object> Object::descendants() const
{
    std::vector<Object> all;
    if (!m_obj) {
        return all;
    }
    // The object itself comes first, then each child followed by its whole subtree: a dialog
    // holding A, with B inside it, and then C gives dialog, A, B, C. find depends on this order
    // for which match is first.
    all.push_back(*this);
    for (const Object& child : children()) {
        std::vector<Object> below = child.descendants();
        all.insert(all.end(), std::make_move_iterator(below.begin()),
                   std::make_move_iterator(below.end()));
    }
    return all;
}

std::vector<Object> Object::findAll(const std::function<bool(const Object&)>& match) const
{
    std::vector<Object> found;
    for (Object& o : descendants()) {
        if (match(o)) {
            found.push_back(std::move(o));
        }
    }
    return found;
}

Object Object::find(std::string_view role, std::string_view name) const
{
    // Role and name must match exactly, and this object is itself a candidate. The name is asked
    // for only when the role fits, which spares a call for the rest.
    std::vector<Object> found =
        findAll([&](const Object& o) { return o.role() == role && o.name() == name; });
    if (found.empty()) {
        throw Error("no " + std::string(role) + " '" + std::string(name) + "' in " + label());
    }
    // Further matches are ignored; the first in tree order wins.
    return found.front();
}

std::vector<std::string> Object::actions() const
{
    std::vector<std::string> names;
    const auto action = iface<AtspiAction>(m_obj, atspi_accessible_get_action_iface);
    if (!action) {
        return names;
    }
    Err e;
    const int count = atspi_action_get_n_actions(action.get(), e);
    for (int i = 0; i < count; ++i) {
        Err ne;
        // A name that cannot be read is kept as "", so that a position in the list remains the
        // action's index, which doAction passes back to the library.
        names.push_back(take(atspi_action_get_action_name(action.get(), i, ne)));
    }
    return names;
}

void Object::doAction(std::string_view name) const
{
    const std::vector<std::string> all = actions();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == name) {
            const auto action = iface<AtspiAction>(m_obj, atspi_accessible_get_action_iface);
            Err e;
            // Either a false result or a set error counts as failure. If two actions share a name,
            // the first is done.
            if (!atspi_action_do_action(action.get(), static_cast<gint>(i), e) || e.failed()) {
                throw Error("action " + std::string(name) + " of " + label() +
                            " failed: " + e.message());
            }
            return;
        }
    }
    std::string known;
    for (const std::string& a : all) {
        known += " " + a;
    }
    throw Error(label() + " has no action " + std::string(name) + "; it has:" + known);
}

std::optional<Object::Value> Object::value() const
{
    const auto v = iface<AtspiValue>(m_obj, atspi_accessible_get_value_iface);
    if (!v) {
        return std::nullopt;
    }
    // Each of the three calls has its own error, and one failure voids the whole value, so a 0
    // from a failed call never passes for a limit.
    Err a;
    Err b;
    Err c;
    Value out{atspi_value_get_minimum_value(v.get(), a), atspi_value_get_maximum_value(v.get(), b),
              atspi_value_get_current_value(v.get(), c)};
    if (a.failed() || b.failed() || c.failed()) {
        return std::nullopt;
    }
    return out;
}

bool Object::setValue(double value) const
{
    const auto v = iface<AtspiValue>(m_obj, atspi_accessible_get_value_iface);
    Err e;
    // True says only that the call went through; what the program made of the number is seen by
    // reading value() again.
    return v && atspi_value_set_current_value(v.get(), value, e) && !e.failed();
}

std::string Object::text() const
{
    const auto t = iface<AtspiText>(m_obj, atspi_accessible_get_text_iface);
    if (!t) {
        return "";
    }
    Err e;
    // An end offset of -1 means up to the end of the text.
    return take(atspi_text_get_text(t.get(), 0, -1, e));
}

bool Object::setText(std::string_view text) const
{
    const auto t = iface<AtspiEditableText>(m_obj, atspi_accessible_get_editable_text_iface);
    Err e;
    // A string_view need not end in a null character, hence the std::string, which lives until the
    // call has returned.
    return t && atspi_editable_text_set_text_contents(t.get(), std::string(text).c_str(), e) &&
           !e.failed();
}

std::optional<std::pair<int, int>> Object::tableSize() const
{
    const auto t = iface<AtspiTable>(m_obj, atspi_accessible_get_table_iface);
    if (!t) {
        return std::nullopt;
    }
    Err a;
    Err b;
    const int rows = atspi_table_get_n_rows(t.get(), a);
    const int columns = atspi_table_get_n_columns(t.get(), b);
    if (a.failed() || b.failed()) {
        return std::nullopt;
    }
    return std::pair(rows, columns);
}

Object Object::cellAt(int row, int column) const
{
    const auto t = iface<AtspiTable>(m_obj, atspi_accessible_get_table_iface);
    Err e;
    // An object that is no table gives an empty Object, the same as a cell that cannot be fetched.
    return Object(t ? atspi_table_get_accessible_at(t.get(), row, column, e) : nullptr);
}

std::optional<std::pair<int, int>> Object::rowColumnOf(const Object& cell) const
{
    const auto t = iface<AtspiTable>(m_obj, atspi_accessible_get_table_iface);
    // The index counts within the cell's own parent, so the cell must be a direct child of this
    // table. The program does the conversion: in a table numbered row by row with 8 columns, index
    // 10 is row 1, column 2.
    const int index = cell.indexInParent();
    if (!t || index < 0) {
        return std::nullopt;
    }
    Err a;
    Err b;
    const int row = atspi_table_get_row_at_index(t.get(), index, a);
    const int column = atspi_table_get_column_at_index(t.get(), index, b);
    if (a.failed() || b.failed()) {
        return std::nullopt;
    }
    return std::pair(row, column);
}

Rect Object::extents() const
{
    const auto c = iface<AtspiComponent>(m_obj, atspi_accessible_get_component_iface);
    if (!c) {
        return {};
    }
    Err e;
    // Positions are relative to the screen, not to the window. The rectangle is allocated by the
    // library and freed below; a failed call and a missing component both end as an empty Rect.
    AtspiRect* r = atspi_component_get_extents(c.get(), ATSPI_COORD_TYPE_SCREEN, e);
    if (r == nullptr) {
        return {};
    }
    const Rect out{r->x, r->y, r->width, r->height};
    g_free(r);
    return out;
}

std::ostream& operator<<(std::ostream& os, const Object& o)
{
    return os << o.label();
}

// ---- Client

namespace {

void onEvent(AtspiEvent* event, void* data)
{
    auto* events = static_cast<std::vector<Event>*>(data);
    // The event drops its own reference when it is freed below, so the Object needs one more to
    // outlive it.
    Object source(event->source ? static_cast<AtspiAccessible*>(g_object_ref(event->source))
                                : nullptr);
    const GValue* value = &event->any_data;
    // The payload's type depends on the event; anything but a non-null string is recorded as "".
    std::string text = G_VALUE_HOLDS_STRING(value) && g_value_get_string(value) != nullptr
                           ? g_value_get_string(value)
                           : "";
    events->push_back(
        {event->type ? event->type : "", std::move(source), event->detail1, std::move(text)});
    // The callback owns the event. It is freed last, after everything wanted has been copied or
    // referenced.
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

// Registration and deregistration both walk this list, so an event type added here is covered by
// both.
constexpr const char* listenedEvents[] = {
    "object:property-change:accessible-name", "object:property-change:accessible-description",
    "object:state-changed:focused",           "object:state-changed:checked",
    "object:state-changed:selected",          "object:state-changed:expanded",
};

}  // namespace

Client::Client(const Session& session)
{
    if (!session.accessible()) {
        throw Error("the session has no accessibility bus");
    }
    // Read by the library at start, process-wide: this process follows the session's desktop.
    setenv("AT_SPI_BUS_ADDRESS", session.accessibilityBus().c_str(),
           1);  // NOLINT(concurrency-mt-unsafe): before any thread
    atspi_set_timeout(callTimeoutMs, callTimeoutMs);
    if (atspi_init() > 1) {
        throw Error("libatspi could not start");
    }
    // Every answer comes from the program itself, never from what the library kept of it.
    Object desktop(atspi_get_desktop(0));
    atspi_accessible_set_cache_mask(desktop.raw(), ATSPI_CACHE_NONE);

    m_listener = atspi_event_listener_new(reinterpret_cast<AtspiEventListenerCB>(onEvent),
                                          &m_events, nullptr);
    for (const char* type : listenedEvents) {
        Err e;
        if (!atspi_event_listener_register(m_listener, type, e)) {
            throw Error(std::string("cannot listen for ") + type + ": " + e.message());
        }
    }
}

Client::~Client()
{
    if (m_listener) {
        for (const char* type : listenedEvents) {
            Err e;
            atspi_event_listener_deregister(m_listener, type, e);
        }
        g_object_unref(m_listener);
    }
    atspi_exit();
}

Object Client::application(pid_t pid, Duration timeout)
{
    Object found;
    const bool came = waitUntil(
        [&] {
            // Fetched again on each poll, because a program appears among the desktop's children
            // only some time after it starts.
            const Object desktop(atspi_get_desktop(0));
            for (Object& app : desktop.children()) {
                Err e;
                if (static_cast<pid_t>(atspi_accessible_get_process_id(app.raw(), e)) == pid &&
                    !e.failed()) {
                    // Caching is switched off for the program as well as the desktop, before the
                    // caller asks it anything.
                    atspi_accessible_set_cache_mask(app.raw(), ATSPI_CACHE_NONE);
                    found = std::move(app);
                    return true;
                }
            }
            return false;
        },
        timeout);
    if (!came) {
        throw Error("process " + std::to_string(pid) + " did not come on the accessibility bus");
    }
    return found;
}

bool Client::waitUntil(const std::function<bool()>& condition, Duration timeout)
{
    return xt::waitUntil(
        [&] {
            // Handles what is pending without blocking, before each test, so a condition that
            // looks at m_events sees what has arrived. The xt:: above is needed because the bare
            // name would find this member again.
            while (g_main_context_iteration(nullptr, FALSE)) {
            }
            return condition();
        },
        timeout);
}

void Client::settle(const Object& app)
{
    // Asked only for the round trip, the result being dropped: messages from one sender keep their
    // order on D-Bus, so events sent before the answer have arrived with it. The loop below then
    // delivers them to onEvent.
    static_cast<void>(app.children());
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

}  // namespace xt::atspi
