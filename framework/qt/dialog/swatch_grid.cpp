#include "dialog/swatch_grid.h"

#include <algorithm>
#include <cstddef>

#include <QGridLayout>

#include "dialog/swatch.h"

namespace fw {

SwatchGrid::SwatchGrid(int rows, int columns, QWidget* parent) : QWidget(parent), m_columns(columns)
{
    // The grid stands in for its Tab-stop swatch, for Tab and for its label's mnemonic.
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QGridLayout(this);  // NOLINT(cppcoreguidelines-owning-memory): parented
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    const int total = rows * columns;
    m_swatches.reserve(static_cast<std::size_t>(total));
    for (int i = 0; i < total; ++i) {
        auto* swatch = new Swatch(*this, i);  // NOLINT(cppcoreguidelines-owning-memory): parented
        layout->addWidget(swatch, i / columns, i % columns);
        m_swatches.push_back(swatch);
    }
    setTabStop(0);
}

Swatch& SwatchGrid::swatch(int index) const
{
    return *m_swatches.at(static_cast<std::size_t>(index));
}

void SwatchGrid::setColour(int index, COLORREF colour, const QString& name)
{
    swatch(index).setColour(colour, name);
}

void SwatchGrid::setSelected(int index)
{
    for (Swatch* s : m_swatches) {
        s->setChecked(s->index() == index);
    }
    if (index >= 0 && index < count()) {
        setTabStop(index);
    }
}

void SwatchGrid::setTabStop(int index)
{
    if (index == m_tabStop) {
        return;
    }
    // Only one swatch is a Tab stop: Tab leaves the grid instead of walking its cells.
    if (m_tabStop >= 0) {
        swatch(m_tabStop).setFocusPolicy(Qt::ClickFocus);
    }
    m_tabStop = index;
    Swatch& next = swatch(index);
    next.setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(&next);
}

void SwatchGrid::navigate(const Swatch& from, int key)
{
    const int last = count() - 1;
    int to = from.index();
    // The grid is mirrored right to left, so the keys go by what is on the screen.
    if (isRightToLeft() && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        key = key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
    }
    switch (key) {
        // Left and Right run on across the ends of the rows, in reading order.
        case Qt::Key_Left:
            to = std::max(0, to - 1);
            break;
        case Qt::Key_Right:
            to = std::min(last, to + 1);
            break;
        case Qt::Key_Up:
            to = to >= m_columns ? to - m_columns : to;
            break;
        case Qt::Key_Down:
            to = to + m_columns <= last ? to + m_columns : to;
            break;
        case Qt::Key_Home:
            to = 0;
            break;
        case Qt::Key_End:
            to = last;
            break;
        default:
            return;
    }
    const bool edge = to == from.index() && key != Qt::Key_Home && key != Qt::Key_End;
    setTabStop(to);
    swatch(to).setFocus(Qt::TabFocusReason);
    if (picked) {
        picked(to);
    }
    if (edge && atEdge) {
        atEdge();
    }
}

}  // namespace fw
