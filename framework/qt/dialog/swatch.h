#pragma once

#include <QAbstractButton>

#include "fw/types.h"

namespace fw {

class SwatchGrid;

// One cell of a grid: a button that shows a colour, speaks its name and is checked while it is
// the selected swatch.
class Swatch final : public QAbstractButton
{
public:
    Swatch(SwatchGrid& grid, int index);

    [[nodiscard]] int index() const noexcept { return m_index; }
    [[nodiscard]] COLORREF colour() const noexcept { return m_colour; }
    void setColour(COLORREF colour, const QString& name);
    [[nodiscard]] SwatchGrid& grid() const noexcept { return m_grid; }
    // Takes the focus and is clicked: what a screen reader's actions on a swatch come to.
    void choose();

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SwatchGrid& m_grid;
    int m_index;
    COLORREF m_colour = 0;
};

}  // namespace fw
