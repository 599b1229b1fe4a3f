// Under LeakSanitizer a run is checked for leaks as it ends, on every lane: on Wayland the
// program ends without returning from main(), and the check must not be skipped with it.
#include <gtest/gtest.h>

#include "support.h"
#include "xt/desktop.h"

namespace rel {
namespace {

class LeakCheck : public testing::TestWithParam<xt::Lane>
{};

TEST_P(LeakCheck, ARunThatLeaksEndsWithTheSanitizersCode)
{
#ifndef COLOUR_SANITIZED
    GTEST_SKIP() << "needs the sanitizer build (scripts/sanitize)";
#else
    const auto desktop = xt::makeDesktop(GetParam());
    xt::Environment env = desktop->environment();
    env["LD_PRELOAD"] = LEAK_ON_LOAD;
    // The leaking library comes before the sanitizer's runtime, which it would otherwise refuse.
    env["ASAN_OPTIONS"] = env["ASAN_OPTIONS"] + ":verify_asan_link_order=0";
    xt::Process app = desktop->start(program(), {}, env);
    const xt::WindowId main = desktop->findClient(xt::main_window::caption);
    const xt::AppDriver drive(*desktop, main);
    drive.waitShown();
    drive.close();
    const auto status = app.waitExit(drive.timeout());
    ASSERT_TRUE(status) << "still running";
    // The code scripts/sanitize gives a report.
    EXPECT_EQ(*status, xt::exited(86)) << app.err();
    EXPECT_NE(app.err().find("LeakSanitizer"), std::string::npos) << app.err();
#endif
}

INSTANTIATE_TEST_SUITE_P(Lanes, LeakCheck, testing::Values(xt::Lane::X11, xt::Lane::Wayland),
                         [](const testing::TestParamInfo<xt::Lane>& lane) {
                             return std::string(xt::nameOf(lane.param));
                         });

}  // namespace
}  // namespace rel
