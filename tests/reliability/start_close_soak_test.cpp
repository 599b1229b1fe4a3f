// Start and close, over and over: no close request may be lost, however early it comes. Each
// cycle closes the window at another moment of its start: as soon as the window manager lists
// it, once it is mapped, once it is painted, and just after the colour dialog was cancelled (as
// the benchmark does). COLOUR_SOAK_CYCLES sets a longer run by hand.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#include "support.h"

namespace rel {
namespace {

using Clock = std::chrono::steady_clock;

int cyclesWanted()
{
    const char* text = std::getenv("COLOUR_SOAK_CYCLES");  // NOLINT(concurrency-mt-unsafe)
    return text != nullptr ? std::atoi(text) : 0;          // NOLINT(cert-err34-c)
}

TEST(StartCloseSoak, EveryCloseRequestEndsTheRun)
{
    // Within the suite the soak is bounded by time; by hand, by the number asked for.
    const int wanted = cyclesWanted();
    const auto budget = std::chrono::seconds(wanted > 0 ? 24 * 3600 : 75);
    const int cycles = wanted > 0 ? wanted : 2000;

    const xt::Session session;
    const xt::Display display(session.displayName());
    const auto begin = Clock::now();
    int done = 0;
    std::chrono::milliseconds slowest{0};
    for (; done < cycles && Clock::now() - begin < budget; ++done) {
        SCOPED_TRACE("cycle " + std::to_string(done + 1));
        xt::Process app = session.start(program());
        const xt::WindowId main = display.findClient(mainCaption, xt::defaultTimeout * 2);
        const Driver drive(display, main);
        switch (done % 4) {
            case 0:
                break;
            case 1:
                ASSERT_TRUE(display.waitUntil([&] { return display.mapped(main); }));
                break;
            case 2:
                drive.waitShown();
                break;
            default:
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
    EXPECT_GE(done, 20);
}

}  // namespace
}  // namespace rel
