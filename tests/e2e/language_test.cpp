// The program in each language it speaks, chosen by the locale's variables as a desktop sets
// them: the dialog opens in that language, its expanded form fits a small laptop's screen, and a
// colour typed into it is the one the main window shows. The main window keeps its caption.
#include <string>
#include <vector>

#include "support.h"

namespace e2e {
namespace {

struct Language
{
    const char* name;
    xt::Environment locale;  // beside these, none of the locale's variables is set
    const char* dialogCaption;
    friend void PrintTo(const Language& l, std::ostream* os) { *os << l.name; }
};

class ProgramInLanguage : public OnX11<ProgramTest>, public testing::WithParamInterface<Language>
{};

// Every language has kept Alt+D for the define button and Alt+X for the colour text, so the
// bed's driver reaches them as it does in English.
TEST_P(ProgramInLanguage, OpensFitsASmallScreenAndTakesATypedColour)
{
    const Language& language = GetParam();
    xt::Environment env = session().environment();
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        env.erase(variable);
    }
    for (const auto& [variable, value] : language.locale) {
        env[variable] = value;
    }
    app.emplace(session().start(program(), {}, env));
    window = display().findClient(caption);
    driver.emplace(desktop(), window);
    driver->waitShown();

    driver->clickButton();
    const xt::WindowId dialog = driver->waitForDialog(language.dialogCaption);
    driver->expand(dialog);
    const xt::Rect frame = display().frameRect(dialog);
    EXPECT_LE(frame.width, 1024) << frame;
    EXPECT_LE(frame.height, 600) << frame;

    driver->typeColour(0x3A6EA5);
    driver->answer(dialog, "Return");
    driver->expectFill(0x3A6EA5);
}

// Each case also shows one rule of the variables' order: LANGUAGE before LC_ALL, LC_ALL before
// LC_MESSAGES, LC_MESSAGES before LANG. None of these locales need be installed.
INSTANTIATE_TEST_SUITE_P(
    Locales, ProgramInLanguage,
    testing::Values(
        Language{"German", {{"LANG", "de_DE.UTF-8"}}, "Farbe"},
        Language{"French", {{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "Couleur"},
        Language{"Spanish", {{"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "Color"},
        Language{"Japanese", {{"LANGUAGE", "ja:de"}, {"LC_ALL", "fr_FR.UTF-8"}}, "色の設定"},
        Language{"Arabic", {{"LANG", "ar_EG.UTF-8"}}, "اللون"}),
    [](const testing::TestParamInfo<Language>& p) { return p.param.name; });

}  // namespace
}  // namespace e2e
