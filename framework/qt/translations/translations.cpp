#include "translations/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace fw {

namespace {

// The toolkit lays out right to left when the installed translations say so here; the layer's
// own says it, so the direction holds without the toolkit's translation too.
//: "RTL" in right-to-left languages such as Arabic, "LTR" in the others.
[[maybe_unused]] constexpr const char* LayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

}  // namespace

Translations::Translations() : Translations(QLocale::system().uiLanguages())
{}

Translations::Translations(const QStringList& uiLanguages)
{
    // English is the texts' own language: where it comes first, nothing is loaded, so a
    // language further down the list does not win over it.
    for (const QString& tag : uiLanguages) {
        const QLocale::Language language = QLocale(tag).language();
        if (language == QLocale::English || language == QLocale::C) {
            return;
        }
        QString name = tag;
        if (m_own.load(QStringLiteral("fw_") + name.replace(QLatin1Char('-'), QLatin1Char('_')),
                       QStringLiteral(":/i18n"))) {
            return;
        }
    }
}

std::string Translations::translate(const char* context, const char* text) const
{
    const QString translated = m_own.translate(context, text);
    return translated.isEmpty() ? std::string(text) : translated.toStdString();
}

void Translations::install()
{
    if (m_own.isEmpty()) {
        return;
    }
    QCoreApplication::installTranslator(&m_own);
    if (m_toolkit.load(QStringLiteral("qtbase_") + m_own.language(),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&m_toolkit);
    }
}

}  // namespace fw
