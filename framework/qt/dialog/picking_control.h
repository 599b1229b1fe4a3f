#pragma once

#include <QRect>
#include <QTransform>
#include <QWidget>

class QPainter;

namespace fw {

class DevicePixels;

// What the hue/saturation field and the luminance bar have in common: a fixed size, the left
// button picking where it is pressed and dragged, the arrow keys stepping, and the frame round
// the colours. The colours are drawn one value per device pixel, and the mouse picks the value
// of the pixel it is on.
class PickingControl : public QWidget
{
protected:
    // Room above and below the colours, the same for both so that their tops and bottoms line
    // up: the field's ring reaches this far past its edges, and stays whole there.
    static constexpr int Inset = 8;
    // The focus frame's distance from what it surrounds.
    static constexpr int FocusGap = 3;
    static constexpr int ColoursHeight = 180;

    explicit PickingControl(QWidget* parent);

    // A pixel of the colours, counted from their top left, in a field of `extent` pixels.
    struct Pixel
    {
        QPoint at;
        QSize extent;
    };
    // The pixel of the colours under a position in the widget's coordinates: of the colours as
    // last painted, or before any paint, of `colours` in the widget's units.
    [[nodiscard]] Pixel pixelAt(QPointF position, const QRect& colours) const;
    // The pixel of the colours under the mouse of an event.
    [[nodiscard]] Pixel pixelAt(const QMouseEvent& event) const;

    // A pixel of the colours under the mouse.
    virtual void pickAt(const Pixel& pixel) = 0;
    // A plain or shifted key, with the step it stands for. Returns whether the control took it.
    virtual bool stepKey(int key, int step) = 0;
    // The colours' rectangle in the widget's coordinates.
    [[nodiscard]] virtual QRect colours() const = 0;

    // The focus frame round `around`, in the widget's coordinates.
    void drawFocus(QPainter& painter, const QRect& around) const;
    // Keeps where the colours are painted, in device pixels, for the mouse, and draws the edge
    // round them.
    void drawFrame(QPainter& painter, const DevicePixels& device, const QRect& colours);

    void mousePressEvent(QMouseEvent* event) final;
    void mouseMoveEvent(QMouseEvent* event) final;
    void keyPressEvent(QKeyEvent* event) final;

private:
    QTransform m_toDevice;
    QRect m_deviceColours;
};

}  // namespace fw
