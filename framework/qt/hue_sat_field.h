#pragma once

#include <functional>

#include <QImage>

#include "picking_control.h"

namespace fw {

// Hue across, saturation down from its maximum at the top, painted at the middle luminance.
class HueSatField final : public PickingControl
{
public:
    explicit HueSatField(QWidget* parent);

    std::function<void(int hue, int sat)> picked;
    void setHueSat(int hue, int sat);
    // Where the colours are, in the widget's coordinates.
    [[nodiscard]] QRect area() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void pickAt(QPoint position) override;
    bool stepKey(int key, int step) override;

private:
    QImage m_image;  // the field at the area's size, made when first needed
    int m_hue = 0;
    int m_sat = 0;
};

}  // namespace fw
