#pragma once

#include <functional>

#include "picking_control.h"

namespace fw {

// Luminance from its maximum at the top down to black, for the current hue and saturation, with
// a pointer beside it.
class LumBar final : public PickingControl
{
public:
    explicit LumBar(QWidget* parent);

    std::function<void(int lum)> picked;
    void setHsl(int hue, int sat, int lum);
    // Where the colours are, in the widget's coordinates.
    [[nodiscard]] QRect bar() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void pickAt(QPoint position) override;
    bool stepKey(int key, int step) override;

private:
    int m_hue = 0;
    int m_sat = 0;
    int m_lum = 0;
};

}  // namespace fw
