// Dispatch through chained message tables, recorded as the order in which handlers ran.
#include <string>

#include <gtest/gtest.h>

#include "fw/message_map.h"

namespace {

// Builds a ladder of command targets, Base, Derived, Plain and BelowPlain, each derived from the
// one before, where every handler appends its own name to a log string, so a test can read from
// the text which handlers ran and in what order. A message enters through OnWndMsg, which looks
// first in the table GetMessageMap returns for the object and then follows the base links until an
// entry claims it. The later tests inspect those links and the entries themselves without
// dispatching anything.
class Base : public CCmdTarget
{
public:
    std::string log;

    void OnPaint() { log += "Base::OnPaint "; }
    void OnRange() { log += "Base::OnRange "; }
    void OnClose() { log += "Base::OnClose "; }

protected:
    // Being virtual, this gives dispatch the table of the object's real class at run time. tableOf
    // below answers the same question from the static type during compilation, so both must name
    // the same table.
    [[nodiscard]] const fw::MsgMap* GetMessageMap() const override { return &messageMap; }
    static const fw::MsgEntry entries[];
    friend consteval fw::TableOf<Base> tableOf(const Base* /*unused*/, fw::NotFrom<Base> /*unused*/)
    {
        return {&messageMap};
    }

public:
    static const fw::MsgMap messageMap;
};

// Entries are tried from the top, so their order is their priority within one table, and endOfMap
// must stay last.
constinit const fw::MsgEntry Base::entries[] = {
    fw::onPaint<&Base::OnPaint>(),
    fw::onCommandRange<0, 10, 20, &Base::OnRange>(),
    fw::onMessage<WM_CLOSE, &Base::OnClose>(),
    fw::endOfMap(),
};
constinit const fw::MsgMap Base::messageMap = fw::messageMapOf<Base, CCmdTarget>(Base::entries);

class Derived : public Base
{
public:
    void OnOne() { log += "Derived::OnOne "; }
    void OnOtherCode() { log += "Derived::OnOtherCode "; }
    void OnPaintFirst() { log += "Derived::OnPaintFirst "; }
    void OnPaintSecond() { log += "Derived::OnPaintSecond "; }

protected:
    [[nodiscard]] const fw::MsgMap* GetMessageMap() const override { return &derivedMap; }

private:
    static const fw::MsgEntry derivedEntries[];
    static const fw::MsgMap derivedMap;
    friend consteval fw::TableOf<Derived> tableOf(const Derived* /*unused*/,
                                                  fw::NotFrom<Derived> /*unused*/)
    {
        return {&derivedMap};
    }
};

// Overlaps Base's 10..20 range on purpose. Identifier 15 with code 0 is claimed here and hides the
// range, while 12 is claimed only with code 1, so 12 with code 0 still falls through to
// Base::OnRange.
constinit const fw::MsgEntry Derived::derivedEntries[] = {
    fw::onCommand<0, 15, &Derived::OnOne>(),
    fw::onCommand<1, 12, &Derived::OnOtherCode>(),
    fw::onPaint<&Derived::OnPaintFirst>(),
    fw::onPaint<&Derived::OnPaintSecond>(),
    fw::endOfMap(),
};
constinit const fw::MsgMap Derived::derivedMap =
    fw::messageMapOf<Derived, Base>(Derived::derivedEntries);

// A class between two tables that has none of its own: the table above it is its base's.
class Plain : public Derived
{};

// Only its static table is examined. It does not override GetMessageMap, so an object of this
// class would still dispatch from Derived's table.
class BelowPlain : public Plain
{
public:
    static const fw::MsgMap messageMap;

private:
    friend consteval fw::TableOf<BelowPlain> tableOf(const BelowPlain* /*unused*/,
                                                     fw::NotFrom<BelowPlain> /*unused*/)
    {
        return {&messageMap};
    }
};

constinit const fw::MsgEntry noEntries[] = {fw::endOfMap()};
// Names Derived, not Plain, as the next table, because Plain declares none.
constinit const fw::MsgMap BelowPlain::messageMap =
    fw::messageMapOf<BelowPlain, Derived>(noEntries);

struct DispatchCase
{
    // Becomes part of the generated test's name, so it must be unique in the list and hold only
    // characters GoogleTest accepts there.
    const char* name;
    UINT message;
    WORD code;
    WORD id;
    bool handled;
    // The whole expected log, including the space each handler appends; empty when nothing may
    // run.
    const char* ran;
};

class DispatchTest : public ::testing::TestWithParam<DispatchCase>
{};

TEST_P(DispatchTest, RunsTheFirstClaimingEntryMostDerivedTableFirst)
{
    const DispatchCase& c = GetParam();
    Derived target;
    // Starts at a value no handled case expects, so the check below can tell a result of 0 that
    // was written from one left untouched.
    LRESULT result = -1;
    // The identifier goes in the low word and the notification code in the high word: code 1 with
    // identifier 12 gives 0x0001000C.
    const bool handled = target.OnWndMsg(c.message, MAKEWPARAM(c.id, c.code), 0, &result);
    EXPECT_EQ(handled, c.handled);
    EXPECT_EQ(result, c.handled ? 0 : -1);
    EXPECT_EQ(target.log, c.ran);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DispatchTest,
    ::testing::Values(
        // The derived table's first paint entry hides the second and the base's.
        DispatchCase{"paint", WM_PAINT, 0, 0, true, "Derived::OnPaintFirst "},
        DispatchCase{"baseOnlyMessage", WM_CLOSE, 0, 0, true, "Base::OnClose "},
        DispatchCase{"unclaimedMessage", WM_DESTROY, 0, 0, false, ""},
        DispatchCase{"commandExactId", WM_COMMAND, 0, 15, true, "Derived::OnOne "},
        DispatchCase{"commandRangeLow", WM_COMMAND, 0, 10, true, "Base::OnRange "},
        DispatchCase{"commandRangeHigh", WM_COMMAND, 0, 20, true, "Base::OnRange "},
        DispatchCase{"commandBelowRange", WM_COMMAND, 0, 9, false, ""},
        DispatchCase{"commandAboveRange", WM_COMMAND, 0, 21, false, ""},
        // Identifier 12 is in the base's range, but only with code 0.
        DispatchCase{"commandOtherCode", WM_COMMAND, 1, 12, true, "Derived::OnOtherCode "},
        DispatchCase{"commandCodeInRangeOnly", WM_COMMAND, 0, 12, true, "Base::OnRange "},
        DispatchCase{"commandUnknownCode", WM_COMMAND, 2, 15, false, ""},
        // A command's code and identifier play no part for other messages.
        DispatchCase{"paintIgnoresWParam", WM_PAINT, 5, 999, true, "Derived::OnPaintFirst "}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(MessageMap, BaseObjectSeesOnlyItsOwnTables)
{
    Base target;
    // The result pointer may be null when the caller has no use for the result.
    EXPECT_TRUE(target.OnWndMsg(WM_PAINT, 0, 0, nullptr));
    // Identifier 15 lies in Base's range, but the range asks for code 0 and this sends code 1.
    EXPECT_FALSE(target.OnWndMsg(WM_COMMAND, MAKEWPARAM(15, 1), 0, nullptr));
    EXPECT_EQ(target.log, "Base::OnPaint ");
}

// The table that dispatch for a C starts from.
template <class C>
const fw::MsgMap* tableFor()
{
    // With void as the second argument C's own table counts too, so a class that has one gets it
    // back.
    return fw::detail::tableAbove<C, void>().map;
}

TEST(MessageMap, EachTableChainsToTheTableOfTheNearestBaseWithOne)
{
    EXPECT_EQ(tableFor<Base>(), &Base::messageMap);
    EXPECT_EQ(Base::messageMap.base, tableFor<CCmdTarget>());
    EXPECT_EQ(tableFor<Derived>()->base, &Base::messageMap);
    // Plain has no table of its own: it dispatches through Derived's, and BelowPlain's comes next.
    EXPECT_EQ(tableFor<Plain>(), tableFor<Derived>());
    EXPECT_EQ(BelowPlain::messageMap.base, tableFor<Derived>());
}

TEST(MessageMap, EntriesHoldTheirSixFields)
{
    // Declaring the entries constexpr proves they can be built during compilation, and a wrong
    // field then stops the build instead of failing a run.
    constexpr fw::MsgEntry command = fw::onCommandRange<0, 10, 20, &Base::OnRange>();
    static_assert(command.message == WM_COMMAND && command.code == 0 && command.idFirst == 10 &&
                  command.idLast == 20 && command.form == fw::FormVoid);
    constexpr fw::MsgEntry paint = fw::onPaint<&Base::OnPaint>();
    static_assert(paint.message == 0x000F && paint.form == 12 && paint.idFirst == 0);
    constexpr fw::MsgEntry end = fw::endOfMap();
    static_assert(end.message == 0 && end.form == 0);
    EXPECT_EQ(end.handler, nullptr);
    // No entry in Base's chain claims WM_SIZE, so the search runs off the end and gives null; a
    // null map below counts as an empty chain.
    EXPECT_EQ(fw::findEntry(&Base::messageMap, WM_SIZE, 0, 0), nullptr);
    EXPECT_EQ(fw::findEntry(nullptr, WM_PAINT, 0, 0), nullptr);
}

}  // namespace
