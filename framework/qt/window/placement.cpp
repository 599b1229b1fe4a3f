#include "window/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/platform.h"
#include "window/frame_units.h"

namespace fw {

void placeCentredOver(QWidget& window, const QWidget* owner)
{
    window.adjustSize();
    if (window.minimumSize() == window.maximumSize()) {
        holdWindowSize(window, window.size());
    }
    const QScreen* screen = owner != nullptr ? owner->screen() : window.screen();
    const QMargins m = frameInUnits(Platform::current().frameMarginsBeforeMap(window.windowFlags()),
                                    screen != nullptr ? screen->devicePixelRatio() : 1.0);
    QRect frame(QPoint(), window.size().grownBy(m));
    const QRect area = owner != nullptr    ? owner->frameGeometry()
                       : screen != nullptr ? screen->availableGeometry()
                                           : QRect();
    frame.moveCenter(area.center());
    if (screen != nullptr) {
        frame = fitted(frame, screen->availableGeometry());
    }
    window.setGeometry(frame.marginsRemoved(m));
}

}  // namespace fw
