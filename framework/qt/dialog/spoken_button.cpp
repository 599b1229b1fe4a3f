#include "dialog/spoken_button.h"

#include <utility>

namespace fw {

SpokenButton::SpokenButton(const QString& text, QString spokenName, QWidget* parent)
    : QPushButton(parent), m_spokenName(std::move(spokenName))
{
    // Set here, not in the base: the text's change event makes the toolkit ask for the button's
    // accessible interface, which must see this class already.
    setText(text);
}

}  // namespace fw
