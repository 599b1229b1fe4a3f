#pragma once

#include <QWidget>

#include "fw/types.h"

namespace fw {

// The colour the dialog opened with beside the one OK gives.
class ColourPreview final : public QWidget
{
public:
    explicit ColourPreview(QWidget* parent);

    void setColours(COLORREF original, COLORREF current);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    COLORREF m_original = 0;
    COLORREF m_current = 0;
};

}  // namespace fw
