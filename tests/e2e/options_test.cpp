// The command line and the start without a display: answers on the console and exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <utility>

#include "fw/startup_options.h"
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
    std::string out;  // "{usage}" stands for the help text
    std::string err;  // "{dead}" stands for the dead display's name
    // Variables for the run: a locale's replace any the session has.
    std::map<std::string, std::string> variables = {};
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

std::string filledIn(std::string text, const std::string& dead)
{
    for (const auto& [token, value] :
         {std::pair<std::string, std::string>{"{usage}", fw::usageText("colour-dialog")},
          {"{dead}", dead}}) {
        if (const auto at = text.find(token); at != std::string::npos) {
            text.replace(at, token.size(), value);
        }
    }
    return text;
}

TEST_P(CommandLine, AnswersOnTheConsoleAndExits)
{
    const OptionCase& c = GetParam();
    xt::Environment env = session.environment();
    const std::string dead = deadDisplay();
    if (c.server == Server::Unset) {
        env.erase("DISPLAY");
    } else if (c.server == Server::Dead) {
        env["DISPLAY"] = dead;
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
    if (c.variables.contains("LANG")) {
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            env.erase(variable);
        }
    }
    for (const auto& [name, value] : c.variables) {
        env[name] = value;
    }
    std::vector<std::string> args;
    for (const std::string& a : c.args) {
        args.push_back(filledIn(a, dead));
    }
    xt::Process p = session.start(program(), args, env);

    const auto status = p.waitExit(10s);
    ASSERT_TRUE(status) << "still running";
    EXPECT_EQ(*status, xt::exited(c.exitCode));
    EXPECT_EQ(p.out(), filledIn(c.out, dead));
    EXPECT_EQ(p.err(), filledIn(c.err, dead));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    testing::Values(
        OptionCase{"Help", {"--help"}, Server::Own, 0, "{usage}", ""},
        OptionCase{"Version",
                   {"--version"},
                   Server::Own,
                   0,
                   "colour-dialog " COLOUR_DIALOG_VERSION "\n",
                   ""},
        OptionCase{"Unknown",
                   {"--bogus"},
                   Server::Own,
                   2,
                   "",
                   "colour-dialog: unknown option '--bogus' (try 'colour-dialog --help')\n"},
        OptionCase{"NoDisplay",
                   {},
                   Server::Unset,
                   1,
                   "",
                   "colour-dialog: cannot open display: DISPLAY is not set\n"},
        OptionCase{
            "DeadDisplay", {}, Server::Dead, 1, "", "colour-dialog: cannot open display {dead}\n"},
        // The display named on the command line is the one tried, whatever DISPLAY says.
        OptionCase{"DeadDisplayOption",
                   {"-display", "{dead}"},
                   Server::Own,
                   1,
                   "",
                   "colour-dialog: cannot open display {dead}\n"},
        OptionCase{"NoCompositorForPlatformWayland",
                   {"-platform", "wayland"},
                   Server::NoCompositor,
                   1,
                   "",
                   "colour-dialog: cannot connect to the wayland display xt-no-compositor\n"},
        OptionCase{"NoCompositorForQtQpaPlatform",
                   {},
                   Server::NoCompositorByEnvironment,
                   1,
                   "",
                   "colour-dialog: cannot connect to the wayland display xt-no-compositor\n"},
        // --choose's own errors, before any window: one line naming what is wrong.
        OptionCase{"ChooseNoColour",
                   {"--choose", "--colour", "tael"},
                   Server::Own,
                   2,
                   "",
                   "colour-dialog: option '--colour': 'tael' is not a colour (try 'colour-dialog "
                   "--help')\n"},
        OptionCase{"ChooseColourWithoutValue",
                   {"--choose", "--colour"},
                   Server::Own,
                   2,
                   "",
                   "colour-dialog: option '--colour' needs a value (try 'colour-dialog --help')\n"},
        OptionCase{"ChooseUnknownFormat",
                   {"--choose", "--format=cmyk"},
                   Server::Own,
                   2,
                   "",
                   "colour-dialog: option '--format': 'cmyk' is not hex, rgb or hsl (try "
                   "'colour-dialog --help')\n"},
        OptionCase{"ChooseMalformedCustom",
                   {"--choose", "--custom", "red,,blue"},
                   Server::Own,
                   2,
                   "",
                   "colour-dialog: option '--custom': colour 2, '', is not a colour (try "
                   "'colour-dialog --help')\n"},
        OptionCase{"ChooseTooManyCustom",
                   {"--choose", "--custom",
                    "red,red,red,red,red,red,red,red,red,red,red,red,red,"
                    "red,red,red,red"},
                   Server::Own,
                   2,
                   "",
                   "colour-dialog: option '--custom': more than 16 colours (try 'colour-dialog "
                   "--help')\n"},
        OptionCase{"ChooseOverLongCustom",
                   {"--choose", "--custom", std::string(2000, ',')},
                   Server::Own,
                   2,
                   "",
                   "colour-dialog: option '--custom': longer than 1024 bytes (try 'colour-dialog "
                   "--help')\n"},
        OptionCase{"ChooseRepeated",
                   {"--choose", "--format", "rgb", "--format", "hsl"},
                   Server::Own,
                   2,
                   "",
                   "colour-dialog: option '--format' given twice (try 'colour-dialog --help')\n"},
        OptionCase{"ChooseOptionWithoutChoose",
                   {"--print-custom"},
                   Server::Own,
                   2,
                   "",
                   "colour-dialog: option '--print-custom' needs --choose (try 'colour-dialog "
                   "--help')\n"},
        OptionCase{"ChooseWithAShowOption",
                   {"--choose", "--minimized"},
                   Server::Own,
                   2,
                   "",
                   "colour-dialog: option '--minimized' does not go with --choose (try "
                   "'colour-dialog --help')\n"},
        // Without a display, --choose cannot run either.
        OptionCase{"ChooseNoDisplay",
                   {"--choose"},
                   Server::Unset,
                   1,
                   "",
                   "colour-dialog: cannot open display: DISPLAY is not set\n"},
        // The toolkit tries Wayland, then X11; the Wayland client library's own complaint about
        // the missing runtime directory is held back with the toolkit's.
        OptionCase{"NoDisplayOfEitherKind",
                   {},
                   Server::NoneInAWaylandSession,
                   1,
                   "",
                   "colour-dialog: cannot open display: DISPLAY is not set\n"},
        // Every line the program says before its window is in the user's language.
        OptionCase{"UnknownInGerman",
                   {"--bogus"},
                   Server::Own,
                   2,
                   "",
                   "colour-dialog: unbekannte Option '--bogus' (siehe 'colour-dialog --help')\n",
                   {{"LANG", "de_DE.UTF-8"}}},
        OptionCase{
            "NoDisplayInFrench",
            {},
            Server::Unset,
            1,
            "",
            "colour-dialog: impossible d’ouvrir l’affichage\u00a0: DISPLAY n’est pas défini\n",
            {{"LANG", "fr_FR.UTF-8"}}},
        OptionCase{"DeadDisplayInJapanese",
                   {},
                   Server::Dead,
                   1,
                   "",
                   "colour-dialog: ディスプレイ {dead} を開けません\n",
                   {{"LANG", "ja_JP.UTF-8"}}},
        OptionCase{"ScaleRefusedInSpanish",
                   {},
                   Server::Own,
                   2,
                   "",
                   "colour-dialog: QT_SCALE_FACTOR='0' no es un número de 0.5 a 16\n",
                   {{"LANG", "es_ES.UTF-8"}, {"QT_SCALE_FACTOR", "0"}}}),
    [](const testing::TestParamInfo<OptionCase>& p) { return p.param.name; });

}  // namespace
}  // namespace e2e
