#pragma once

#include <QWidget>

class QPainter;

namespace fw {

// What the hue/saturation field and the luminance bar have in common: a fixed size, the left
// button picking where it is pressed and dragged, the arrow keys stepping, and the frame round
// the colours.
class PickingControl : public QWidget
{
protected:
    // Room around the colours for the focus frame and the bar's pointer; the same for both, so
    // their tops and bottoms line up.
    static constexpr int Inset = 4;
    static constexpr int ColoursHeight = 180;

    explicit PickingControl(QWidget* parent);

    // A position in the widget's coordinates, from the mouse.
    virtual void pickAt(QPoint position) = 0;
    // A plain or shifted key, with the step it stands for. Returns whether the control took it.
    virtual bool stepKey(int key, int step) = 0;

    // The edge round the colours and, with focus, the focus frame.
    void drawFrame(QPainter& painter, const QRect& colours) const;

    void mousePressEvent(QMouseEvent* event) final;
    void mouseMoveEvent(QMouseEvent* event) final;
    void keyPressEvent(QKeyEvent* event) final;
};

}  // namespace fw
