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

    // A numeric field's values run from 0 to its maximum; a text field's maximum is -1.
    void setMaximum(int maximum) noexcept { m_maximum = maximum; }
    [[nodiscard]] int maximum() const noexcept { return m_maximum; }

    // Puts the text in and ends editing, as if typed and committed.
    void enter(const QString& text);

    // A refused text stays to be put right, framed in red, with `why` as its description.
    void setRefused(const QString& why);
    [[nodiscard]] bool refused() const noexcept { return m_refused; }

    // Where the character at `offset` stands, in the widget's coordinates.
    [[nodiscard]] QRect characterRect(int offset) const;

    // While the focus comes or goes: the caret and selection set then are no user's doing.
    [[nodiscard]] bool changingFocus() const noexcept { return m_changingFocus; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_maximum = -1;
    bool m_refused = false;
    bool m_changingFocus = false;
};

}  // namespace fw
