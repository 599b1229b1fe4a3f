#pragma once

#include <functional>

#include "dialog/picking_control.h"

namespace fw {

// Hue across, saturation down from its maximum at the top, painted at the middle luminance.
class HueSatField final : public PickingControl
{
public:
    explicit HueSatField(QWidget* parent);

    std::function<void(int hue, int sat)> picked;
    void setHueSat(int hue, int sat);
    [[nodiscard]] int hue() const noexcept { return m_hue; }
    [[nodiscard]] int sat() const noexcept { return m_sat; }
    // As if the user picked them.
    void choose(int hue, int sat);
    // Where the colours are, in the widget's coordinates.
    [[nodiscard]] QRect area() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void pickAt(const Pixel& pixel) override;
    bool stepKey(int key, int step) override;
    [[nodiscard]] QRect colours() const override { return area(); }

private:
    int m_hue = 0;
    int m_sat = 0;
};

}  // namespace fw
