// The command line and the start without a display: answers on the console and exit codes.
#include <gtest/gtest.h>

#include <filesystem>

#include "support.h"
#include "xt/session.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

enum class Server
{
    Own,    // the test's session
    Unset,  // no DISPLAY at all
    Dead,   // a display no server listens on
    // A socket no compositor listens on, with the Wayland platform asked for on the command line
    // or by QT_QPA_PLATFORM.
    NoCompositor,
    NoCompositorByEnvironment,
    // A Wayland session's environment with neither a compositor nor an X server, and none of
    // the variables the Wayland client library needs.
    NoneInAWaylandSession
};

constexpr const char* missingCompositor = "xt-no-compositor";

struct OptionCase
{
    const char* name;
    std::vector<std::string> args;
    Server server;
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

class CommandLine : public testing::TestWithParam<OptionCase>
{
protected:
    xt::Session session;
};

TEST_P(CommandLine, AnswersOnTheConsoleAndExits)
{
    const OptionCase& c = GetParam();
    xt::Environment env = session.environment();
    if (c.server == Server::Unset) {
        env.erase("DISPLAY");
    } else if (c.server == Server::Dead) {
        env["DISPLAY"] = deadDisplay();
    } else if (c.server == Server::NoCompositor) {
        env["WAYLAND_DISPLAY"] = missingCompositor;
    } else if (c.server == Server::NoCompositorByEnvironment) {
        env["WAYLAND_DISPLAY"] = missingCompositor;
        env["QT_QPA_PLATFORM"] = "wayland";
    } else if (c.server == Server::NoneInAWaylandSession) {
        env.erase("DISPLAY");
        env.erase("XDG_RUNTIME_DIR");
        env["XDG_SESSION_TYPE"] = "wayland";
    }
    xt::Process p = session.start(program(), c.args, env);

    const auto status = p.waitExit(10s);
    ASSERT_TRUE(status) << "still running";
    EXPECT_EQ(*status, xt::exited(c.exitCode));
    EXPECT_EQ(!p.out().empty(), c.printsOnStdout) << "stdout: " << p.out();
    const std::vector<std::string> errors = xt::lines(p.err());
    EXPECT_EQ(errors.size(), c.stderrLines) << "stderr: " << p.err();
    if (c.stderrNames && !errors.empty()) {
        EXPECT_NE(errors[0].find(c.stderrNames), std::string::npos) << "stderr: " << p.err();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    testing::Values(
        OptionCase{"Help", {"--help"}, Server::Own, 0, true, 0, nullptr},
        OptionCase{"Version", {"--version"}, Server::Own, 0, true, 0, nullptr},
        OptionCase{"Unknown", {"--bogus"}, Server::Own, 2, false, 1, "--bogus"},
        OptionCase{"NoDisplay", {}, Server::Unset, 1, false, 1, nullptr},
        OptionCase{"DeadDisplay", {}, Server::Dead, 1, false, 1, nullptr},
        OptionCase{"NoCompositorForPlatformWayland",
                   {"-platform", "wayland"},
                   Server::NoCompositor,
                   1,
                   false,
                   1,
                   missingCompositor},
        OptionCase{"NoCompositorForQtQpaPlatform",
                   {},
                   Server::NoCompositorByEnvironment,
                   1,
                   false,
                   1,
                   missingCompositor},
        OptionCase{
            "NoDisplayOfEitherKind", {}, Server::NoneInAWaylandSession, 1, false, 1, "wayland-0"}),
    [](const testing::TestParamInfo<OptionCase>& p) { return p.param.name; });

}  // namespace
}  // namespace e2e
