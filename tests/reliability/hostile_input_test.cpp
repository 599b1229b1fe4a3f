// Hostile text typed and pasted into every field of the colour dialog. Whatever goes in, each
// field ends up showing a value in its range (or the colour in force), and OK gives exactly the
// colour the preview showed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <QApplication>
#include <QTest>

#include "fw/colour_model.h"
#include "ip/dialog_driver.h"

namespace rel {
namespace {

using fw::colour::Field;

// Every channel and every HSL component different, and none at an end of its range.
constexpr COLORREF initial = RGB(128, 96, 64);
constexpr const char* initialText = "#806040";

enum class Entry
{
    Typed,
    Pasted
};

struct NumericField
{
    const char* objectName;
    Field field;
    int channelShift;  // where the field's value sits in a COLORREF, or -1 for H, S and L
    friend void PrintTo(const NumericField& f, std::ostream* os) { *os << f.objectName; }
};

enum class Shows
{
    Kept,   // the value in force before the input
    Max,    // the field's maximum
    Number  // `number`, or the maximum if that is smaller
};

struct NumericCase
{
    const char* name;
    Entry entry;
    QString text;
    Shows shows;
    int number = 0;
    friend void PrintTo(const NumericCase& c, std::ostream* os) { *os << c.name; }
};

QString tenKilobytes(const QString& unit)
{
    return unit.repeated(10240 / static_cast<int>(unit.size()));
}

const std::vector<NumericField> numericFields{
    {"hueEdit", Field::Hue, -1}, {"satEdit", Field::Sat, -1},    {"lumEdit", Field::Lum, -1},
    {"redEdit", Field::Red, 0},  {"greenEdit", Field::Green, 8}, {"blueEdit", Field::Blue, 16},
};

// A refused key leaves the field as it was, so typing a mixture keeps only its digits.
const std::vector<NumericCase> numericCases{
    {"OutOfRange", Entry::Typed, "300", Shows::Max},
    {"AtTheEdge", Entry::Typed, "240", Shows::Number, 240},
    {"Zero", Entry::Typed, "0", Shows::Number, 0},
    {"LeadingZeros", Entry::Typed, "0007", Shows::Number, 7},
    {"NegativeTyped", Entry::Typed, "-5", Shows::Number, 5},
    {"NegativePasted", Entry::Pasted, "-5", Shows::Kept},
    {"PlusSignPasted", Entry::Pasted, "+7", Shows::Kept},
    {"ExponentTyped", Entry::Typed, "1e2", Shows::Number, 12},
    {"ExponentPasted", Entry::Pasted, "1e2", Shows::Kept},
    {"HexadecimalTyped", Entry::Typed, "0x1F", Shows::Number, 1},
    {"HexadecimalPasted", Entry::Pasted, "0x1F", Shows::Kept},
    {"Fraction", Entry::Pasted, "12.5", Shows::Kept},
    // A separator is kept while typing, so the number is refused whole rather than read as 15.
    {"DecimalPointTyped", Entry::Typed, "1.5", Shows::Kept},
    {"DecimalCommaTyped", Entry::Typed, "1,5", Shows::Kept},
    {"ArabicDecimalTyped", Entry::Typed, QString::fromUtf8("1\u066B5"), Shows::Kept},
    {"GroupedThousandsTyped", Entry::Typed, "1 000", Shows::Kept},
    {"Letters", Entry::Typed, "abc", Shows::Kept},
    {"Empty", Entry::Typed, "", Shows::Kept},
    {"OnlyBlanks", Entry::Pasted, "   ", Shows::Kept},
    {"Blanks", Entry::Pasted, " \t42 ", Shows::Number, 42},
    {"PastedJunk", Entry::Pasted, "12abc", Shows::Kept},
    {"ControlCharacters", Entry::Pasted,
     QString::fromUtf8("1\x00"
                       "2\n",
                       4),
     Shows::Kept},
    {"TenKilobytesOfDigitsPasted", Entry::Pasted, tenKilobytes("9"), Shows::Max},
    {"TenKilobytesOfJunk", Entry::Pasted, tenKilobytes("x1"), Shows::Kept},
    {"ArabicIndicDigits", Entry::Pasted, QString::fromUtf8("\u0661\u0662\u0663"), Shows::Kept},
    {"ArabicIndicDigitsTyped", Entry::Typed, QString::fromUtf8("\u0661\u0662"), Shows::Kept},
    {"FullwidthDigits", Entry::Pasted, QString::fromUtf8("\uFF11\uFF12"), Shows::Kept},
    {"SuperscriptDigit", Entry::Typed, QString::fromUtf8("\u00B2"), Shows::Kept},
    {"Emoji", Entry::Pasted, QString::fromUtf8("\U0001F3A8"), Shows::Kept},
    {"EmojiTyped", Entry::Typed, QString::fromUtf8("4\U0001F3A82"), Shows::Number, 42},
};

class NumericInput : public testing::TestWithParam<std::tuple<NumericField, NumericCase>>
{};

TEST_P(NumericInput, FieldShowsAValueInRangeAndOkGivesThePreview)
{
    const NumericField& f = std::get<0>(GetParam());
    const NumericCase& c = std::get<1>(GetParam());
    QString before;
    QString after;
    COLORREF typed = 0;
    COLORREF committed = 0;
    CColorDialog dialog(initial, CC_RGBINIT | CC_FULLOPEN);
    const ip::DialogResult result = ip::runModal(dialog, [&](QWidget& window) {
        QLineEdit& edit = ip::lineEdit(window, f.objectName);
        before = edit.text();
        c.entry == Entry::Typed ? ip::typeInto(edit, c.text) : ip::pasteInto(edit, c.text);
        typed = ip::previewColour(window);
        ip::leave(edit);
        after = edit.text();
        committed = ip::previewColour(window);
        QTest::mouseClick(&ip::child(window, "okButton"), Qt::LeftButton);
    });

    const int max = fw::colour::fieldMax(f.field);
    const QString expected = c.shows == Shows::Kept  ? before
                             : c.shows == Shows::Max ? QString::number(max)
                                                     : QString::number(std::min(c.number, max));
    EXPECT_EQ(after.toStdString(), expected.toStdString());
    ASSERT_EQ(result.code, IDOK);
    EXPECT_EQ(committed, typed) << "leaving the field changed the colour";
    EXPECT_EQ(result.colour, committed) << "OK gave another colour than the preview";
    if (f.channelShift >= 0) {
        EXPECT_EQ(static_cast<int>((result.colour >> f.channelShift) & 0xFFU), after.toInt());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NumericInput,
                         testing::Combine(testing::ValuesIn(numericFields),
                                          testing::ValuesIn(numericCases)),
                         [](const testing::TestParamInfo<NumericInput::ParamType>& p) {
                             const NumericField& f = std::get<0>(p.param);
                             return std::string(f.objectName) + "_" + std::get<1>(p.param).name;
                         });

struct TextCase
{
    const char* name;
    Entry entry;
    QString text;
    const char* shows;  // afterwards, and the colour OK gives; nullptr: refused
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

// The text field applies when editing ends: "#123", on the way to "#12345", never counts. A text
// that is no colour is refused: it stays, marked, for the user to put right, and OK waits for it.
const std::vector<TextCase> textCases{
    {"Hex", Entry::Typed, "#FF0000", "#FF0000"},
    {"ShortHex", Entry::Typed, "#0f0", "#00FF00"},
    {"Name", Entry::Typed, "teal", "#008080"},
    {"NameInCapitals", Entry::Typed, "RED", "#FF0000"},
    {"Blanks", Entry::Pasted, "  #0000ff  ", "#0000FF"},
    {"NotHexDigits", Entry::Typed, "#GGGGGG", nullptr},
    {"FiveDigits", Entry::Typed, "#12345", nullptr},
    {"FiveDigitsPasted", Entry::Pasted, "#12345", nullptr},
    {"CPrefix", Entry::Pasted, "0xFF0000", nullptr},
    {"NoHash", Entry::Pasted, "00FF00", nullptr},
    {"Negative", Entry::Pasted, "-#010101", nullptr},
    // Emptied, the field asks for nothing and shows the colour in force again.
    {"Empty", Entry::Typed, "", initialText},
    {"Injection", Entry::Pasted, "red; background: url(x)", nullptr},
    {"TenKilobytesOfJunk", Entry::Pasted, tenKilobytes("ab"), nullptr},
    // The field holds 64 characters, so what is left of this is the colour and blanks.
    {"TenKilobytesAfterAColour", Entry::Pasted, "#00FF00" + QString(10240, ' '), "#00FF00"},
    {"FullwidthLetters", Entry::Pasted, QString::fromUtf8("#\uFF26\uFF260000"), nullptr},
    {"ArabicIndicDigits", Entry::Pasted, QString::fromUtf8("#\u0661\u0662\u0663"), nullptr},
    {"Emoji", Entry::Pasted, QString::fromUtf8("\U0001F3A8"), nullptr},
    {"EmojiAfterAName", Entry::Pasted, QString::fromUtf8("red\U0001F3A8"), nullptr},
};

constexpr int textFieldLength = 64;  // what the field holds

class TextInput : public testing::TestWithParam<TextCase>
{};

TEST_P(TextInput, FieldShowsTheColourInForceOrKeepsARefusedText)
{
    const TextCase& c = GetParam();
    QString after;
    COLORREF committed = 0;
    bool upAfterOk = false;
    CColorDialog dialog(initial, CC_RGBINIT | CC_FULLOPEN);
    const ip::DialogResult result = ip::runModal(dialog, [&](QWidget& window) {
        QLineEdit& edit = ip::lineEdit(window, "colourText");
        c.entry == Entry::Typed ? ip::typeInto(edit, c.text) : ip::pasteInto(edit, c.text);
        ip::leave(edit);
        after = edit.text();
        committed = ip::previewColour(window);
        QTest::mouseClick(&ip::child(window, "okButton"), Qt::LeftButton);
        upAfterOk = window.isVisible();
        if (upAfterOk) {
            QTest::keyClick(&window, Qt::Key_Escape);
        }
    });

    if (c.shows == nullptr) {
        EXPECT_EQ(after, c.text.left(textFieldLength));
        EXPECT_EQ(committed, initial) << "a refused text changed the colour";
        EXPECT_TRUE(upAfterOk) << "OK took a text that is no colour";
        EXPECT_EQ(result.code, IDCANCEL);
        return;
    }
    EXPECT_EQ(after.toStdString(), c.shows);
    ASSERT_EQ(result.code, IDOK);
    EXPECT_EQ(result.colour, committed) << "OK gave another colour than the preview";
    EXPECT_EQ(fw::colour::formatColourText(result.colour), c.shows);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextInput, testing::ValuesIn(textCases),
                         [](const testing::TestParamInfo<TextCase>& p) { return p.param.name; });

}  // namespace
}  // namespace rel
