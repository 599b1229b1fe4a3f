// A push button that tells a screen reader a name of its own rather than its text, given when it
// is made so that nothing is announced as a change while the window is built.
#pragma once

#include <QPushButton>

namespace fw {

class SpokenButton : public QPushButton
{
public:
    // `spokenName` is the text without its mnemonic, however a translation writes that, and
    // without any marks that speak only to the eye.
    SpokenButton(const QString& text, QString spokenName, QWidget* parent);

    [[nodiscard]] const QString& spokenName() const noexcept { return m_spokenName; }

private:
    QString m_spokenName;
};

}  // namespace fw
