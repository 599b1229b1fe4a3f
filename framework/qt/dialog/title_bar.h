// The dialog's own title bar, for where the toolkit would draw the decorations itself: the
// toolkit's (Qt 6.4's Wayland decorations) always offer minimise and maximise, which a fixed-size
// modal dialog has no use for. It shows the caption and a close box, and moves the window when
// dragged, as the window manager's title bar would.
#pragma once

#include <QWidget>

class QLabel;

namespace fw {

class TitleBar final : public QWidget
{
public:
    // Stands along the top of `window`, which must be frameless, and takes that much of its
    // contents margins; its close box closes the window as the window manager's would.
    explicit TitleBar(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToWindow();

    QWidget& m_window;
    QLabel* m_caption = nullptr;
};

}  // namespace fw
