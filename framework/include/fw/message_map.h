// Message tables: static data searched at dispatch time, most derived table first.
//
// Each entry is made by a consteval maker from a member-function pointer; the maker checks the
// handler's form and stores a thunk for it, so a handler of the wrong form stops the build and
// no virtual function per message is needed.
#pragma once

#include <type_traits>

#include "fw/types.h"

class CCmdTarget;

namespace fw {

using Thunk = LRESULT (*)(CCmdTarget&, WPARAM, LPARAM);

// Handler forms.
inline constexpr UINT FormEnd = 0;    // the end marker
inline constexpr UINT FormVoid = 12;  // void handler()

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
};
