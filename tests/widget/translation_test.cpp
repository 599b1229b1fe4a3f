// The dialog in every language it speaks, and in a pseudo-translation longer than any: nothing
// cut off, every mnemonic there and unique, every text translated, Arabic right to left.
#include <clocale>
#include <cwchar>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QTranslator>

#include "fw/colour_dialog.h"
#include "fw/startup_options.h"
#include "ip/dialog_driver.h"
#include "translations/translations.h"

namespace {

// Each text 40 % longer, its letters accented, its placeholders and mnemonic letter kept, and
// marked with brackets so that a text that never passed through here shows.
QString pseudo(const QString& source)
{
    const QString plain = QStringLiteral("aeiouyAEIOUYcnCN");
    const QString accented = QStringLiteral("áéîöûÿÅÉÎÖÛŸçñÇÑ");
    QString out = QStringLiteral("[");
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        const bool keep = (i > 0 && source[i - 1] == QLatin1Char('&')) ||
                          (i > 0 && source[i - 1] == QLatin1Char('%') && c.isDigit());
        const qsizetype at = plain.indexOf(c);
        out += keep || at < 0 ? c : accented[at];
    }
    out += QString((source.size() * 2 + 4) / 5, QChar(0x0175));  // ŵ, a wide letter
    out += QLatin1Char(']');
    return out;
}

class PseudoTranslator final : public QTranslator
{
public:
    [[nodiscard]] bool isEmpty() const override { return false; }
    [[nodiscard]] QString translate(const char* context, const char* source,
                                    const char* /*disambiguation*/, int /*n*/) const override
    {
        // The layout direction is a setting, not a text.
        if (qstrcmp(context, "QGuiApplication") == 0) {
            return {};
        }
        return pseudo(QString::fromUtf8(source));
    }
};

// The mnemonics of the dialog in English: basic and custom colours, define, the six fields,
// hex, pick and add.
constexpr std::size_t MnemonicCount = 12;

std::vector<QString> textsOf(const QWidget& w)
{
    std::vector<QString> texts{w.accessibleName(), w.toolTip(), w.accessibleDescription()};
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        texts.push_back(label->text());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        texts.push_back(button->text());
    }
    return texts;
}

QString textOf(const QWidget& w)
{
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        return button->text();
    }
    return {};
}

struct Language
{
    const char* name;
    Qt::LayoutDirection direction;
    friend void PrintTo(const Language& l, std::ostream* os) { *os << l.name; }
};

class InLanguage : public testing::TestWithParam<Language>
{
protected:
    void SetUp() override
    {
        if (std::string(GetParam().name) == "pseudo") {
            translator = std::make_unique<PseudoTranslator>();
        } else {
            translator = std::make_unique<QTranslator>();
            ASSERT_TRUE(translator->load(QStringLiteral(":/i18n/fw_") +
                                         QString::fromLatin1(GetParam().name)));
        }
        QCoreApplication::installTranslator(translator.get());
    }
    // Removing the translator puts the application back in English, left to right.
    void TearDown() override { translator.reset(); }

    std::unique_ptr<QTranslator> translator;
};

TEST_P(InLanguage, NothingCutOffEveryMnemonicUniqueEveryTextTranslated)
{
    const Language& language = GetParam();
    const bool isPseudo = std::string(language.name) == "pseudo";
    CColorDialog dialog(0, CC_FULLOPEN);
    ip::runModal(dialog, [&](QDialog& window) {
        EXPECT_NE(window.windowTitle(), QStringLiteral("Colour"));
        EXPECT_EQ(window.layoutDirection(), language.direction);
        std::set<QKeySequence> mnemonics;
        std::size_t withMnemonic = 0;
        for (const QWidget* w : window.findChildren<QWidget*>()) {
            const QString text = textOf(*w);
            if (!text.isEmpty()) {
                SCOPED_TRACE(text.toStdString());
                EXPECT_TRUE(w->isVisible());
                EXPECT_GE(w->width(), w->sizeHint().width());
                EXPECT_GE(w->height(), w->sizeHint().height());
                const QKeySequence mnemonic = QKeySequence::mnemonic(text);
                if (!mnemonic.isEmpty()) {
                    ++withMnemonic;
                    EXPECT_TRUE(mnemonics.insert(mnemonic).second)
                        << "a second " << mnemonic.toString().toStdString();
                }
            }
            // Every text the dialog shows or speaks came through the translation.
            if (isPseudo) {
                for (const QString& t : textsOf(*w)) {
                    EXPECT_TRUE(t.isEmpty() || t.startsWith(QLatin1Char('['))) << t.toStdString();
                }
            }
        }
        EXPECT_EQ(withMnemonic, MnemonicCount);
        EXPECT_EQ(mnemonics.size(), MnemonicCount);
        window.reject();
    });
}

// Each language's texts, at the desktop's font and at a larger one (as qt6ct's default is): the
// swatches all of one size, and the preview's two labels each under its own half, apart.
TEST_P(InLanguage, SwatchesAreAllOfOneSizeAndThePreviewsLabelsFitUnderIt)
{
    const QFont before = QApplication::font();
    for (const double grown : {1.0, 1.4}) {
        SCOPED_TRACE(grown);
        QFont font = before;
        font.setPointSizeF(before.pointSizeF() * grown);
        QApplication::setFont(font);
        CColorDialog dialog(0, CC_FULLOPEN);
        ip::runModal(dialog, [&](QDialog& window) {
            std::set<std::pair<int, int>> sizes;
            for (const QWidget* grid :
                 {window.findChild<QWidget*>(QStringLiteral("basicColours")),
                  window.findChild<QWidget*>(QStringLiteral("customColours"))}) {
                ASSERT_NE(grid, nullptr);
                for (const QAbstractButton* swatch : grid->findChildren<QAbstractButton*>()) {
                    sizes.insert({swatch->width(), swatch->height()});
                }
            }
            EXPECT_EQ(sizes.size(), 1U);
            const QWidget* preview = window.findChild<QWidget*>(QStringLiteral("preview"));
            ASSERT_NE(preview, nullptr);
            const auto label = [&](const char* text) {
                const QString wanted = QCoreApplication::translate("ColourDialog", text);
                for (QLabel* l : window.findChildren<QLabel*>()) {
                    if (l->text() == wanted) {
                        return l;
                    }
                }
                return static_cast<QLabel*>(nullptr);
            };
            const QLabel* original = label("Original");
            const QLabel* fresh = label("New");
            ASSERT_NE(original, nullptr);
            ASSERT_NE(fresh, nullptr);
            const QRect p = preview->geometry();
            const int middle = p.center().x();
            // Left to right the original's half is the left one; mirrored, the right one.
            const bool mirrored = window.isRightToLeft();
            const QRect left = (mirrored ? fresh : original)->geometry();
            const QRect right = (mirrored ? original : fresh)->geometry();
            for (const QLabel* l : {original, fresh}) {
                SCOPED_TRACE(l->text().toStdString());
                EXPECT_GE(l->width(), l->sizeHint().width());
                EXPECT_GE(l->x(), p.left());
                EXPECT_LE(l->geometry().right(), p.right());
            }
            EXPECT_LT(left.right(), middle);
            EXPECT_GT(right.left(), middle);
            window.reject();
        });
    }
    QApplication::setFont(before);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, InLanguage,
    testing::Values(Language{"pseudo", Qt::LeftToRight}, Language{"de", Qt::LeftToRight},
                    Language{"fr", Qt::LeftToRight}, Language{"es", Qt::LeftToRight},
                    Language{"ja", Qt::LeftToRight}, Language{"ar", Qt::RightToLeft}),
    [](const testing::TestParamInfo<Language>& p) { return p.param.name; });

// Every line of --help fits an 80-column terminal in every language, each letter counted as
// wide as a terminal shows it (a Japanese one takes two columns).
TEST(Translations, HelpFitsEightyColumnsInEveryLanguage)
{
    const std::string before = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    for (const char* language : {"en", "de", "fr", "es", "ja", "ar"}) {
        SCOPED_TRACE(language);
        const fw::Translations translations(QStringList{QString::fromLatin1(language)});
        const std::string help =
            fw::usageText("colour-dialog", [&](const char* context, const char* text) {
                return translations.translate(context, text);
            });
        for (const QString& line : QString::fromStdString(help).split(QLatin1Char('\n'))) {
            const std::wstring wide = line.toStdWString();
            EXPECT_LE(wcswidth(wide.c_str(), wide.size()), 80) << line.toStdString();
        }
    }
    std::setlocale(LC_CTYPE, before.c_str());
}

struct Choice
{
    QStringList uiLanguages;
    QString loaded;
};

// The first of the user's languages the dialog speaks wins; English, its own, wins over any
// that follows it.
TEST(Translations, TakeTheFirstLanguageSpokenAndEnglishBeforeAnyAfterIt)
{
    const std::vector<Choice> cases{
        {{QStringLiteral("de-DE"), QStringLiteral("de")}, QStringLiteral("de")},
        {{QStringLiteral("it-IT"), QStringLiteral("de-AT"), QStringLiteral("fr")},
         QStringLiteral("de")},
        {{QStringLiteral("es-419")}, QStringLiteral("es")},
        {{QStringLiteral("zh-Hant-TW"), QStringLiteral("fr-CA")}, QStringLiteral("fr")},
        {{QStringLiteral("ja-JP")}, QStringLiteral("ja")},
        {{QStringLiteral("ar-EG")}, QStringLiteral("ar")},
        {{QStringLiteral("en-GB"), QStringLiteral("de-DE")}, QString()},
        {{QStringLiteral("C"), QStringLiteral("fr")}, QString()},
        {{QStringLiteral("pt-BR")}, QString()},
        {{}, QString()},
    };
    for (const Choice& c : cases) {
        SCOPED_TRACE(c.uiLanguages.join(QLatin1Char(':')).toStdString());
        EXPECT_EQ(fw::Translations(c.uiLanguages).language(), c.loaded);
    }
}

// Installed, Arabic brings the toolkit's own Arabic (its context menus and standard buttons)
// and turns the application right to left; gone, both go back.
TEST(Translations, BringTheToolkitsOwnAndTheLanguagesDirection)
{
    const char* undo = "&Undo";
    {
        fw::Translations arabic({QStringLiteral("ar")});
        arabic.install();
        EXPECT_NE(QCoreApplication::translate("QLineEdit", undo), QLatin1String(undo));
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        EXPECT_EQ(arabic.translate("ColourName", "red"), "أحمر");
    }
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", undo), QLatin1String(undo));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

}  // namespace
