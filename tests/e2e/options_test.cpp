// The command line and the start without a display: answers on the console and exit codes.
#include <gtest/gtest.h>

#include <filesystem>

#include "support.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

enum class Display
{
    Session,  // the test's own
    Unset,
    Dead  // a display no server listens on
};

struct OptionCase
{
    const char* name;
    std::vector<std::string> args;
    Display display;
    int exitCode;
    bool printsOnStdout;
    size_t stderrLines;
    const char* stderrNames;  // a word the error must contain, or nullptr
    friend void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }
};

// A display number without a server: no lock file and no socket.
std::string deadDisplay()
{
    for (int n = 250;; ++n) {
        const std::string number = std::to_string(n);
        if (!std::filesystem::exists("/tmp/.X" + number + "-lock") &&
            !std::filesystem::exists("/tmp/.X11-unix/X" + number)) {
            return ":" + number;
        }
    }
}

class Options : public testing::TestWithParam<OptionCase>
{
protected:
    xt::Session session;
};

TEST_P(Options, AnswerOnTheConsoleAndExit)
{
    const OptionCase& c = GetParam();
    xt::Environment env = session.environment();
    if (c.display == Display::Unset) {
        env.erase("DISPLAY");
    } else if (c.display == Display::Dead) {
        env["DISPLAY"] = deadDisplay();
    }
    xt::Process p = session.start(program(), c.args, env);

    const auto status = p.waitExit(10s);
    ASSERT_TRUE(status) << "still running";
    EXPECT_EQ(*status, (xt::ExitStatus{xt::ExitStatus::Kind::Exited, c.exitCode}));
    EXPECT_EQ(!p.out().empty(), c.printsOnStdout) << "stdout: " << p.out();
    const std::vector<std::string> errors = xt::lines(p.err());
    EXPECT_EQ(errors.size(), c.stderrLines) << "stderr: " << p.err();
    if (c.stderrNames && !errors.empty()) {
        EXPECT_NE(errors[0].find(c.stderrNames), std::string::npos) << "stderr: " << p.err();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Options,
    testing::Values(OptionCase{"Help", {"--help"}, Display::Session, 0, true, 0, nullptr},
                    OptionCase{"Version", {"--version"}, Display::Session, 0, true, 0, nullptr},
                    OptionCase{"Unknown", {"--bogus"}, Display::Session, 2, false, 1, "--bogus"},
                    OptionCase{"NoDisplay", {}, Display::Unset, 1, false, 1, nullptr},
                    OptionCase{"DeadDisplay", {}, Display::Dead, 1, false, 1, nullptr}),
    [](const testing::TestParamInfo<OptionCase>& p) { return p.param.name; });

}  // namespace
}  // namespace e2e
