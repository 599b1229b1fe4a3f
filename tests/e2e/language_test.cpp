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
    bool rightToLeft = false;
    friend void PrintTo(const Language& l, std::ostream* os) { *os << l.name; }
};

class ProgramInLanguage : public OnX11<ProgramTest>, public testing::WithParamInterface<Language>
{
protected:
    // The field and the bar reach as far out as the fields below them: however long the
    // labels, no empty band stands at the top outer corner (the right one, or mirrored the left
    // one). What ends the top block is the bar's pointer, with the room kept beside it for the
    // focus frame.
    void expectNoBandBesideTheBar(xt::WindowId dialog, bool mirrored) const
    {
        std::optional<xt::Rect> field;
        xt::Image image;
        ASSERT_TRUE(display().waitUntil([&] {
            image = display().grab(display().clientRect(dialog));
            field = findField(image);
            return field.has_value();
        })) << "no field in the dialog";
        const xt::Rgb background = image.pixel(0, 0);
        // How far from the outer edge the first pixel off the background is, in these rows.
        const auto reach = [&](int top, int bottom) {
            int nearest = image.width();
            for (int y = top; y < bottom; ++y) {
                for (int i = 0; i < nearest; ++i) {
                    const int x = mirrored ? i : image.width() - 1 - i;
                    if (image.pixel(x, y) != background) {
                        nearest = i;
                    }
                }
            }
            return nearest;
        };
        // The top block's rows, and everything below it.
        const int top = reach(field->y, field->bottom());
        const int below = reach(field->bottom() + 12, image.height());
        constexpr int pointerSide = 4;
        EXPECT_LE(top - below, pointerSide + 1) << "a band of " << top - below << " px";
    }
};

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
    expectNoBandBesideTheBar(dialog, language.rightToLeft);

    driver->typeColour(0x3A6EA5);
    driver->answer(dialog, "Return");
    driver->expectFill(0x3A6EA5);
}

// Each case also shows one rule of the variables' order: LANGUAGE before LC_ALL, LC_ALL before
// LC_MESSAGES, LC_MESSAGES before LANG. None of these locales need be installed.
INSTANTIATE_TEST_SUITE_P(
    Locales, ProgramInLanguage,
    testing::Values(
        Language{"English", {{"LANG", "en_GB.UTF-8"}}, "Colour"},
        Language{"German", {{"LANG", "de_DE.UTF-8"}}, "Farbe"},
        Language{"French", {{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "Couleur"},
        Language{"Spanish", {{"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "Color"},
        Language{"Japanese", {{"LANGUAGE", "ja:de"}, {"LC_ALL", "fr_FR.UTF-8"}}, "色の設定"},
        Language{"Arabic", {{"LANG", "ar_EG.UTF-8"}}, "اللون", true}),
    [](const testing::TestParamInfo<Language>& p) { return p.param.name; });

}  // namespace
}  // namespace e2e
