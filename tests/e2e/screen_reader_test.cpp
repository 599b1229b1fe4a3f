// The colour dialog through a real screen reader: Orca, driven from the keyboard as a blind
// user drives it, and what it speaks at each step, in English and in Japanese. Each step checks
// the phrases that matter there, not the whole of what Orca says, which changes between its
// versions.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "fw/colour_text.h"
#include "fw/hsl.h"
#include "support.h"
#include "xt/atspi.h"
#include "xt/screen_reader.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// The program's words in one language. Orca's own words ("push button", "frame") stay English:
// it runs in English.
struct Words
{
    const char* name;
    const char* language;  // LANGUAGE for the program
    const char* dialogTitle;
    const char* basicColours;
    const char* black;  // the swatch the dialog opens on, and where it stands
    const char* blackPlace;
    const char* olive;  // one to the right
    const char* brown;  // one up from olive: a colour without a name of its own
    const char* edge;
    const char* hueSatField;
    const char* hueSat;    // "hue %1, saturation %2"
    const char* satField;  // the saturation field's name, and its short label
    const char* satLabel;
    const char* hexField;
    const char* refused;     // for the text "tael"
    const char* customSlot;  // the first custom slot taking blue
    const char* pickHow;     // a part of the picker's instructions
    const char* pickCancelled;
    const char* pickedWhite;
    const char* pickHeld;  // why a pick could not start, another program holding the pointer
    const char* white;
    const char* blue;
    friend void PrintTo(const Words& w, std::ostream* os) { *os << w.name; }
};

const Words English{
    .name = "English",
    .language = "en",
    .dialogTitle = "Colour",
    .basicColours = "Basic colours",
    .black = "black, #000000",
    .blackPlace = "row 6, column 1",
    .olive = "olive, #808000",
    .brown = "brown, #804000",
    .edge = "Edge of the grid",
    .hueSatField = "Hue and saturation field",
    .hueSat = "hue %1, saturation %2",
    .satField = "Saturation",
    .satLabel = "Sat:",
    .hexField = "Colour as hex or name",
    .refused = "Not a colour: tael",
    .customSlot = "Custom colour 1 is now blue, #0000FF",
    .pickHow = "the screen reader's own commands do not work",
    .pickCancelled = "Picking cancelled",
    .pickedWhite = "Picked white, #FFFFFF",
    .pickHeld = "Another program holds the pointer or the keyboard",
    .white = "white, #FFFFFF",
    .blue = "blue, #0000FF",
};

const Words Japanese{
    .name = "Japanese",
    .language = "ja",
    .dialogTitle = "色の設定",
    .basicColours = "基本色",
    .black = "黒、#000000",
    .blackPlace = "6 行 1 列",
    .olive = "オリーブ、#808000",
    .brown = "茶色、#804000",
    .edge = "グリッドの端",
    .hueSatField = "色合いと鮮やかさのフィールド",
    .hueSat = "色合い %1、鮮やかさ %2",
    .satField = "鮮やかさ",
    .satLabel = "鮮やかさ(S):",
    .hexField = "16 進数または名前で表した色",
    .refused = "「tael」は色ではありません",
    .customSlot = "作成した色 1 は 青、#0000FF になりました",
    .pickHow = "スクリーンリーダー自身のコマンドは使えません",
    .pickCancelled = "取得をキャンセルしました",
    .pickedWhite = "白、#FFFFFF を取得しました",
    .pickHeld = "別のプログラムがポインターまたはキーボードを占有しているため",
    .white = "白、#FFFFFF",
    .blue = "青、#0000FF",
};

std::string filled(std::string pattern, int first, int second)
{
    pattern.replace(pattern.find("%1"), 2, std::to_string(first));
    pattern.replace(pattern.find("%2"), 2, std::to_string(second));
    return pattern;
}

class HeardRight : public OnX11<ProgramTest>, public testing::WithParamInterface<Words>
{
protected:
    std::optional<xt::ScreenReader> orca;
    std::optional<xt::atspi::Client> atspi;

    void SetUp() override
    {
        OnX11<ProgramTest>::SetUp();
        session().startAccessibility();
        orca.emplace(session());
        atspi.emplace(session());
        xt::Environment env = session().environment();
        env["LANGUAGE"] = GetParam().language;
        app.emplace(session().start(e2e::program(), {}, env));
        window = display().findClient(caption);
        driver.emplace(desktop(), window);
        waitShown();
    }

    // Orca's warning when it is slow to answer a key the toolkit hands it comes with any Qt
    // program, and is not the program's.
    void TearDown() override
    {
        if (app) {
            EXPECT_EQ(app->out(), "");
            std::istringstream err(app->err());
            for (std::string line; std::getline(err, line);) {
                // And the line the walk's held pointer asks for.
                const bool expected =
                    line.find("QSpiApplication::keyEventError") != std::string::npos ||
                    line.ends_with("another program holds the pointer or the keyboard");
                EXPECT_TRUE(expected) << line;
            }
        }
    }

    // Presses `keys` one after another (each a chord such as "alt+d"), once Orca is done with
    // the step before, and checks that every phrase is heard after the first key.
    testing::AssertionResult hears(const std::vector<std::string>& keys,
                                   const std::vector<std::string>& phrases)
    {
        orca->waitQuiet();
        const std::size_t mark = orca->mark();
        for (const std::string& k : keys) {
            display().pressKeys(k);
        }
        if (orca->waitToHear(mark, phrases)) {
            return testing::AssertionSuccess();
        }
        std::string wanted;
        for (const std::string& p : phrases) {
            wanted += " \"" + p + "\"";
        }
        return testing::AssertionFailure() << "after " << keys.front() << ", wanted" << wanted
                                           << "; heard \"" << orca->heardSince(mark) << "\"";
    }

    // Types `text` over the colour's text, letter by letter, and waits until the field holds
    // it: the toolkit holds each key until the screen reader has seen it, and a key pressed
    // after typing may overtake the last letters.
    [[nodiscard]] testing::AssertionResult typeInHex(const std::string& text) const
    {
        display().pressKeys("alt+x");
        display().pressKeys("ctrl+a");
        for (const char c : text) {
            display().pressKey(std::string(1, c));
        }
        const xt::atspi::Object field =
            xt::atspi::Client::application(app->pid()).find("text", hexFieldName());
        if (xt::atspi::Client::waitUntil([&] { return field.text() == text; })) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "the field holds \"" << field.text() << "\"";
    }

    [[nodiscard]] static std::string hexFieldName() { return GetParam().hexField; }

    // What is heard after `keys`, once Orca has gone quiet.
    std::string heardAfter(const std::vector<std::string>& keys)
    {
        orca->waitQuiet();
        const std::size_t mark = orca->mark();
        for (const std::string& k : keys) {
            display().pressKeys(k);
        }
        orca->waitQuiet();
        return orca->heardSince(mark);
    }
};

// The steps of a blind user's visit, in order, each with what must be heard: the colour's name
// on moving in a grid, a grid's edge, a named and an unnamed swatch, the field's hue and
// saturation, a number field said once with its label before its value, the picker's
// announcements and why a pick gave nothing, a refused text's reason, the slot an Add took, and the
// colour after OK.
TEST_P(HeardRight, ByKeyboard)
{
    const Words& w = GetParam();
    orca->waitQuiet();
    ASSERT_TRUE(hears({"space"}, {w.dialogTitle, w.basicColours, w.black, w.blackPlace}));
    ASSERT_TRUE(hears({"Right"}, {w.olive}));
    // Space on the chosen swatch changes nothing, and nothing is said twice.
    const std::string space = heardAfter({"space"});
    EXPECT_EQ(space.find("selected"), std::string::npos) << space;
    EXPECT_TRUE(hears({"Down"}, {w.edge}));
    ASSERT_TRUE(hears({"Up"}, {w.brown}));

    const fw::colour::Hsl brown = fw::colour::toHsl(RGB(0x80, 0x40, 0x00));
    ASSERT_TRUE(hears({"alt+d"}, {w.hueSatField, filled(w.hueSat, brown.hue, brown.sat)}));
    EXPECT_TRUE(hears({"Right"}, {filled(w.hueSat, brown.hue + 1, brown.sat)}));
    // Luminance bar, hue field, saturation field.
    const std::string sat = heardAfter({"Tab", "Tab", "Tab"});
    const std::string satSaid = std::string(w.satField) + " " + std::to_string(brown.sat);
    EXPECT_NE(sat.find(satSaid), std::string::npos) << sat;
    EXPECT_EQ(sat.find(satSaid), sat.rfind(w.satField)) << "said twice: " << sat;
    EXPECT_EQ(sat.find(w.satLabel), std::string::npos) << sat;
    EXPECT_EQ(sat.find("unselected"), std::string::npos) << sat;

    // The picker, with the pointer on the white swatch.
    const xt::Rect white =
        xt::atspi::Client::application(app->pid()).find("radio button", w.white).extents();
    display().moveMouse(white.x + white.width / 2, white.y + white.height / 2);
    ASSERT_TRUE(hears({"alt+p"}, {w.pickHow}));
    EXPECT_TRUE(hears({"Left"}, {w.white}));
    EXPECT_TRUE(hears({"Escape"}, {w.pickCancelled}));
    ASSERT_TRUE(hears({"alt+p"}, {w.pickHow}));
    EXPECT_TRUE(hears({"Return"}, {w.pickedWhite}));
    // A pick that cannot start says why, not that it was cancelled.
    ASSERT_TRUE(display().grabPointer());
    const testing::AssertionResult held = hears({"alt+p"}, {w.pickHeld});
    display().releasePointer();
    EXPECT_TRUE(held);

    ASSERT_TRUE(typeInHex("tael"));
    ASSERT_TRUE(hears({"Return"}, {w.refused}));
    ASSERT_TRUE(typeInHex("blue"));
    ASSERT_TRUE(hears({"alt+a"}, {w.customSlot}));
    ASSERT_TRUE(hears({"alt+x", "Return"}, {"MFC Colour dialog frame", w.blue}));
    EXPECT_TRUE(hears({"Insert+KP_Enter"}, {"MFC Colour dialog"}));
    ASSERT_TRUE(screenShows(desktop(), display().clientRect(window), filledAroundButton(0x0000FF)));

    // Every change the program announced reached Orca as text it could speak.
    EXPECT_EQ(orca->logLines("bad content sent to speak"), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, HeardRight, testing::Values(English, Japanese),
                         [](const testing::TestParamInfo<Words>& language) {
                             return std::string(language.param.name);
                         });

}  // namespace
}  // namespace e2e
