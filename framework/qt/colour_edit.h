#pragma once

#include <functional>

#include <QLineEdit>

namespace fw {

// A line edit that hands its text over when editing ends by any route (Enter, Tab, a click
// elsewhere, a mnemonic), whether or not the text is acceptable, so the owner can take or refuse
// it. Up and Down step a numeric field.
class ColourEdit final : public QLineEdit
{
public:
    explicit ColourEdit(QWidget* parent);

    std::function<void()> finished;
    std::function<void(int delta)> stepped;

    // Wide enough for this many digits.
    void setWidthInDigits(int digits);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace fw
