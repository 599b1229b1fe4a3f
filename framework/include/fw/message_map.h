// Message tables: static data searched at dispatch time, most derived table first.
//
// Each entry is made by a consteval maker from a member-function pointer; the maker checks the
// handler's form and stores a thunk for it, so a handler of the wrong form stops the build and
// no virtual function per message is needed. Each table is made by messageMapOf, which checks
// that the base it names is the direct base's table.
#pragma once

#include <type_traits>
#include <utility>

#include "fw/types.h"

class CCmdTarget;

namespace fw {

using Thunk = LRESULT (*)(CCmdTarget&, WPARAM, LPARAM);

// Handler forms: the codes the platform gives its handler forms, kept so that a table holds the
// six fields it has there. Dispatch reads only the end marker's; each maker checks its handler's
// form at compile time instead.
inline constexpr UINT FormEnd = 0;    // the end marker
inline constexpr UINT FormVoid = 12;  // a handler taking no arguments and returning nothing

struct MsgEntry
{
    UINT message;
    UINT code;     // notification code of a WM_COMMAND
    UINT idFirst;  // control identifiers of a WM_COMMAND, inclusive
    UINT idLast;
    UINT form;
    Thunk handler;
};

struct MsgMap
{
    const MsgMap* base;
    const MsgEntry* entries;  // ends with an entry whose form is FormEnd
};

// The entry that claims a message, searching `map` and then its bases; null if none does.
// For WM_COMMAND the code and identifier are matched too.
[[nodiscard]] const MsgEntry* findEntry(const MsgMap* map, UINT message, UINT code,
                                        UINT id) noexcept;

namespace detail {

template <class>
struct MemberOf;
template <class C, class F>
struct MemberOf<F C::*>
{
    using type = C;
};
template <auto F>
using ClassOf = typename MemberOf<decltype(F)>::type;

template <auto F>
consteval void checkVoidHandler()
{
    using C = ClassOf<F>;
    static_assert(std::is_base_of_v<CCmdTarget, C>, "a handler must be a member of a CCmdTarget");
    static_assert(std::is_same_v<decltype(F), void (C::*)()>,
                  "a handler of this form takes no arguments and returns nothing");
}

template <auto F>
LRESULT callVoid(CCmdTarget& target, WPARAM /*unused*/, LPARAM /*unused*/)
{
    (static_cast<ClassOf<F>&>(target).*F)();
    return 0;
}

}  // namespace detail

template <UINT Message, auto F>
consteval MsgEntry onMessage()
{
    static_assert(Message != WM_COMMAND, "commands are entered with onCommand");
    detail::checkVoidHandler<F>();
    return {Message, 0, 0, 0, FormVoid, &detail::callVoid<F>};
}

template <auto F>
consteval MsgEntry onPaint()
{
    return onMessage<WM_PAINT, F>();
}

template <UINT Code, UINT IdFirst, UINT IdLast, auto F>
consteval MsgEntry onCommandRange()
{
    static_assert(IdFirst <= IdLast, "an identifier range runs from first to last");
    detail::checkVoidHandler<F>();
    return {WM_COMMAND, Code, IdFirst, IdLast, FormVoid, &detail::callVoid<F>};
}

template <UINT Code, UINT Id, auto F>
consteval MsgEntry onCommand()
{
    return onCommandRange<Code, Id, Id, F>();
}

consteval MsgEntry endOfMap()
{
    return {0, 0, 0, 0, FormEnd, nullptr};
}

// A class's table, as the tables of the classes derived from it find it. Each class with a table
// declares a hidden friend that gives it:
//     friend consteval fw::TableOf<C> tableOf(const C*, fw::NotFrom<C>) { return {&messageMap}; }
// Overload resolution then finds, for a pointer to a class, its nearest base class's table.
template <class C>
struct TableOf
{
    const MsgMap* map;
};

// A search for the table above a class passes over that class's own table.
template <class C>
struct NotFrom
{
    template <class Start>
    requires(!std::is_same_v<Start, C>) consteval NotFrom(
        std::type_identity<Start> /*unused*/) noexcept
    {}
};

namespace detail {

// The table nearest to Start, from Start itself up, that is not Skip's own.
template <class Start, class Skip>
consteval auto tableAbove()
{
    return tableOf(static_cast<const Start*>(nullptr), std::type_identity<Skip>{});
}

}  // namespace detail

// The table of Derived, chained to its direct base's. Naming a grand-base instead would skip the
// handlers of the classes in between, so it stops the build.
template <class Derived, class Base>
consteval MsgMap messageMapOf(const MsgEntry* entries)
{
    static_assert(std::is_same_v<decltype(detail::tableAbove<Derived, void>()), TableOf<Derived>>,
                  "a class with a message table declares its own tableOf friend");
    static_assert(std::is_same_v<decltype(detail::tableAbove<Derived, Derived>()), TableOf<Base>>,
                  "a message table's base must be the table of the class's direct base");
    return {detail::tableAbove<Derived, Derived>().map, entries};
}

// The table at the root of the chain: a class with no table above it.
template <class Root>
consteval MsgMap messageMapOf(const MsgEntry* entries)
{
    static_assert(std::is_same_v<decltype(detail::tableAbove<Root, void>()), TableOf<Root>>,
                  "a class with a message table declares its own tableOf friend");
    static_assert(
        !requires { tableOf(static_cast<const Root*>(nullptr), std::type_identity<Root>{}); },
        "a message table with a table above it names that table's class as its base");
    return {nullptr, entries};
}

}  // namespace fw

class CObject
{
public:
    CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
    CObject(CObject&&) = delete;
    CObject& operator=(CObject&&) = delete;
    virtual ~CObject() = default;
};

class CCmdTarget : public CObject
{
public:
    // Runs the handler that this object's tables give for the message. Returns false, and
    // leaves `result` alone, when no entry claims it.
    bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

protected:
    [[nodiscard]] virtual const fw::MsgMap* GetMessageMap() const;
    static const fw::MsgMap messageMap;
    static const fw::MsgEntry messageEntries[];
    friend consteval fw::TableOf<CCmdTarget> tableOf(const CCmdTarget* /*unused*/,
                                                     fw::NotFrom<CCmdTarget> /*unused*/)
    {
        return {&messageMap};
    }
};
