#pragma once

#include <functional>
#include <vector>

#include <QWidget>

#include "fw/types.h"

namespace fw {

class Swatch;

// Rows of swatches that take one Tab stop between them, like a list: the arrow keys move
// through the cells and pick the colour they land on, as the mouse does.
class SwatchGrid final : public QWidget
{
public:
    SwatchGrid(int rows, int columns, QWidget* parent);

    // A swatch was picked by click, Space, Enter or an arrow key.
    std::function<void(int index)> picked;
    // An arrow key found no swatch further that way.
    std::function<void()> atEdge;

    [[nodiscard]] int count() const noexcept { return static_cast<int>(m_swatches.size()); }
    [[nodiscard]] int columns() const noexcept { return m_columns; }
    [[nodiscard]] Swatch& swatch(int index) const;
    void setColour(int index, COLORREF colour, const QString& name);
    // -1 selects none. The Tab stop follows the selection.
    void setSelected(int index);
    // The swatch Tab and the label's mnemonic land on.
    [[nodiscard]] Swatch& tabStop() const { return swatch(m_tabStop); }

private:
    friend class Swatch;
    void navigate(const Swatch& from, int key);
    void setTabStop(int index);

    std::vector<Swatch*> m_swatches;  // children of this widget
    int m_columns;
    int m_tabStop = -1;
};

}  // namespace fw
