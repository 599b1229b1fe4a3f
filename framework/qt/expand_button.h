// A push button that opens a part of its window, and says whether that part is open.
#pragma once

#include <QPushButton>

namespace fw {

class ExpandButton final : public QPushButton
{
public:
    ExpandButton(const QString& text, QWidget* parent);

    [[nodiscard]] bool expanded() const noexcept { return m_expanded; }
    void setExpanded(bool expanded);

private:
    bool m_expanded = false;
};

}  // namespace fw
