// Start and close, over and over: no close request may be lost, however early it comes. Each
// case closes the window at another moment of its start: as soon as the window manager lists
// it, once it is mapped, once it is painted, and just after the colour dialog was cancelled (as
// the benchmark does). The cases run side by side, each for 90 seconds; COLOUR_SOAK_CYCLES sets
// a number of cycles a case instead, for a longer run by hand.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#include "support.h"

namespace rel {
namespace {

using Clock = std::chrono::steady_clock;

enum class Moment
{
    Listed,
    Mapped,
    Painted,
    AfterDialog
};

struct SoakCase
{
    const char* name;
    Moment moment;
    friend void PrintTo(const SoakCase& c, std::ostream* os) { *os << c.name; }
};

int cyclesWanted()
{
    // NOLINTNEXTLINE(concurrency-mt-unsafe): one thread
    const char* text = std::getenv("COLOUR_SOAK_CYCLES");
    return text != nullptr ? std::atoi(text) : 0;  // NOLINT(cert-err34-c): 0 is the default
}

class StartCloseSoak : public testing::TestWithParam<SoakCase>
{};

TEST_P(StartCloseSoak, EveryCloseRequestEndsTheRun)
{
    const int wanted = cyclesWanted();
    const auto budget = std::chrono::seconds(wanted > 0 ? 24 * 3600 : 90);
    const int cycles = wanted > 0 ? wanted : 100000;

    const xt::Session session;
    const xt::Display display(session.displayName());
    const auto begin = Clock::now();
    int done = 0;
    std::chrono::milliseconds slowest{0};
    for (; done < cycles && Clock::now() - begin < budget; ++done) {
        SCOPED_TRACE("cycle " + std::to_string(done + 1));
        xt::Process app = session.start(program());
        const xt::WindowId main =
            display.findClient(xt::main_window::caption, xt::defaultTimeout * 2);
        const xt::AppDriver drive(display, main);
        switch (GetParam().moment) {
            case Moment::Listed:
                break;
            case Moment::Mapped:
                ASSERT_TRUE(display.waitUntil([&] { return display.mapped(main); }));
                break;
            case Moment::Painted:
                drive.waitShown();
                break;
            case Moment::AfterDialog:
                drive.waitShown();
                drive.answer(drive.openDialog(), "Escape");
                break;
        }
        const auto asked = Clock::now();
        drive.close();
        // A deadline for a lost request, not a measure of speed.
        const auto status = app.waitExit(xt::defaultTimeout * 2);
        ASSERT_TRUE(status) << "still running after the close request; stderr: " << app.err();
        ASSERT_EQ(*status, xt::exited(0)) << app.err();
        ASSERT_EQ(app.err(), "");
        slowest = std::max(
            slowest, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked));
        ASSERT_TRUE(display.waitUntil([&] { return display.clients().empty(); }));
    }
    RecordProperty("cycles", done);
    RecordProperty("slowest_exit_ms", static_cast<int>(slowest.count()));
    std::cout << done << " start-close cycles, slowest exit " << slowest.count()
              << " ms after its close request\n";
    EXPECT_GE(done, 10);
}

INSTANTIATE_TEST_SUITE_P(Moments, StartCloseSoak,
                         testing::Values(SoakCase{"AsSoonAsListed", Moment::Listed},
                                         SoakCase{"OnceMapped", Moment::Mapped},
                                         SoakCase{"OncePainted", Moment::Painted},
                                         SoakCase{"AfterTheDialog", Moment::AfterDialog}),
                         [](const testing::TestParamInfo<SoakCase>& p) { return p.param.name; });

}  // namespace
}  // namespace rel
