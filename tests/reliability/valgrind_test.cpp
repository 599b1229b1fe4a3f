// A whole run under valgrind's memcheck: no invalid access and nothing lost.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cycle_colours.h"
#include "support.h"

namespace rel {
namespace {

struct Lost
{
    long definitely = -1;
    long indirectly = -1;
};

// A figure of memcheck's LEAK SUMMARY, such as "definitely lost: 1,024 bytes in 2 blocks";
// -1 if the report does not give it.
long lostBytes(const std::string& report, const std::string& kind)
{
    const std::string key = kind + " lost: ";
    const auto at = report.find(key);
    if (at == std::string::npos) {
        return -1;
    }
    std::string digits;
    for (auto i = at + key.size(); i < report.size() && report[i] != ' '; ++i) {
        if (report[i] != ',') {
            digits += report[i];
        }
    }
    return digits.empty() ? -1 : std::stol(digits);
}

Lost leakSummary(const std::string& report)
{
    // With every block freed there is no summary to read.
    if (report.find("no leaks are possible") != std::string::npos) {
        return {0, 0};
    }
    return {lostBytes(report, "definitely"), lostBytes(report, "indirectly")};
}

TEST(Memcheck, AWholeRunHasNoInvalidAccessAndLosesNothing)
{
    constexpr int errorExit = 99;
    const xt::Session session;
    const xt::Display display(session.displayName());
    const ScratchDir scratch;
    const auto log = scratch.path() / "memcheck.log";
    xt::Process app = session.start(
        "valgrind",
        {"--tool=memcheck", "--leak-check=full", "--show-leak-kinds=definite,indirect",
         "--errors-for-leak-kinds=definite,indirect",
         "--error-exitcode=" + std::to_string(errorExit), "--num-callers=30",
         std::string("--suppressions=") + SUPPRESSIONS, "--log-file=" + log.string(), program()});
    // memcheck runs a program some twenty times slower.
    constexpr int slowdown = 20;
    const xt::AppDriver drive(
        display, display.findClient(xt::main_window::caption, xt::defaultTimeout * slowdown),
        slowdown);
    drive.waitShown();
    // Twenty openings, every other one accepted.
    xt::Rgb shown = 0xFFFFFF;
    for (int opening = 1; opening <= 20; ++opening) {
        const xt::Rgb colour = cycleColour(opening);
        if (opening % 2 == 1) {
            drive.accept(colour);
            shown = colour;
        } else {
            drive.cancel(colour, shown);
        }
    }
    drive.close();
    const auto status = app.waitExit(drive.timeout());
    ASSERT_TRUE(status) << "still running after the close request";

    std::ifstream in(log);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string report = text.str();
    EXPECT_TRUE(status->exitedWith(0)) << *status << "\n" << report;
    const Lost lost = leakSummary(report);
    EXPECT_EQ(lost.definitely, 0) << report;
    EXPECT_EQ(lost.indirectly, 0) << report;
    EXPECT_EQ(report.find("Invalid read"), std::string::npos) << report;
    EXPECT_EQ(report.find("Invalid write"), std::string::npos) << report;
    EXPECT_NE(report.find("ERROR SUMMARY: 0 errors"), std::string::npos) << report;
    std::cout << "memcheck: definitely lost " << lost.definitely << " bytes, indirectly lost "
              << lost.indirectly << " bytes\n";
}

}  // namespace
}  // namespace rel
