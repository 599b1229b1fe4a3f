#pragma once

#include <functional>

#include "dialog/picking_control.h"

namespace fw {

// Luminance from its maximum at the top down to black, for the current hue and saturation, with
// a pointer beside it.
class LumBar final : public PickingControl
{
public:
    explicit LumBar(QWidget* parent);

    std::function<void(int lum)> picked;
    void setHsl(int hue, int sat, int lum);
    [[nodiscard]] int lum() const noexcept { return m_lum; }
    // As if the user picked it.
    void choose(int lum);
    // Where the colours are, in the widget's coordinates.
    [[nodiscard]] QRect bar() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void pickAt(const Pixel& pixel) override;
    bool stepKey(int key, int step) override;
    [[nodiscard]] QRect colours() const override { return bar(); }

private:
    int m_hue = 0;
    int m_sat = 0;
    int m_lum = 0;
};

}  // namespace fw
