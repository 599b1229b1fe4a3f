// A push button that opens a part of its window, and says whether that part is open.
#pragma once

#include "dialog/spoken_button.h"

namespace fw {

class ExpandButton final : public SpokenButton
{
public:
    using SpokenButton::SpokenButton;

    [[nodiscard]] bool expanded() const noexcept { return m_expanded; }
    void setExpanded(bool expanded);

protected:
    bool event(QEvent* event) override;

private:
    bool m_expanded = false;
};

}  // namespace fw
