// The layer's translation and the toolkit's own, in the first language of the user's locale
// that the layer speaks. The layer's come from its resources; English needs none.
#pragma once

#include <string>

#include <QStringList>
#include <QTranslator>

#include "fw/translate.h"

namespace fw {

class Translations
{
public:
    // Loads the layer's translation only: enough for texts printed before the toolkit starts.
    // The languages are the locale's (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), in order.
    Translations();
    explicit Translations(const QStringList& uiLanguages);

    // The language loaded ("de", "ar", ...), or empty for English.
    [[nodiscard]] QString language() const { return m_own.language(); }
    // For the core's texts.
    [[nodiscard]] std::string translate(const char* context, const char* text) const;

    // Loads the toolkit's translation of the same language and installs both in the running
    // application, which then lays out right to left if the language is written so.
    void install();

private:
    QTranslator m_own;
    QTranslator m_toolkit;
};

}  // namespace fw
