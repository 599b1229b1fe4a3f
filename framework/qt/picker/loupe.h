// The magnifier that follows the pointer while a colour is picked from the screen: the pixels
// around the pointer, enlarged, with the one to be picked marked and its value spelt out.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

namespace fw {

class Loupe final : public QWidget
{
public:
    // Pixels across and down, centred on the one to be picked, and how much each is enlarged.
    static constexpr int Span = 9;
    static constexpr int Zoom = 10;

    // A window of its own above everything, which the window manager leaves alone.
    explicit Loupe(QWidget* owner);

    // Span x Span pixels; the centre one is the one to be picked. Transparent ones are off the
    // screen, and shown hatched, as no colour of it.
    void setPixels(const QImage& pixels);
    [[nodiscard]] QRgb centre() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] int textHeight() const;

    QImage m_pixels;
};

}  // namespace fw
