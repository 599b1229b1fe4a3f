#include "window/frame_units.h"

#include <algorithm>
#include <cmath>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace fw {

namespace {

int unitsNear(double devicePixels, double scale)
{
    return static_cast<int>(std::lround(devicePixels / scale));
}

int unitsOver(int devicePixels, double scale)
{
    return static_cast<int>(std::ceil(devicePixels / scale - 1e-9));
}

}  // namespace

QRect fitted(QRect frame, const QRect& area)
{
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    return frame;
}

QRect clientInFrame(const QRect& outer, const QMargins& frame, double scale)
{
    const int left = unitsNear(outer.left() * scale + frame.left(), scale);
    const int top = unitsNear(outer.top() * scale + frame.top(), scale);
    const int right = unitsNear((outer.left() + outer.width()) * scale - frame.right(), scale);
    const int bottom = unitsNear((outer.top() + outer.height()) * scale - frame.bottom(), scale);
    return {left, top, std::max(1, right - left), std::max(1, bottom - top)};
}

QMargins frameInUnits(const QMargins& frame, double scale)
{
    return {unitsOver(frame.left(), scale), unitsOver(frame.top(), scale),
            unitsOver(frame.right(), scale), unitsOver(frame.bottom(), scale)};
}

double scaleAt(QPoint point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

void holdWindowSize(QWidget& window, QSize size)
{
    window.setBaseSize(size);
    window.setFixedSize(size);
}

void keepInWorkArea(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect frame = window.frameGeometry();
    const QRect inside = fitted(frame, screen->availableGeometry());
    if (inside.topLeft() != frame.topLeft()) {
        window.move(inside.topLeft());
    }
}

}  // namespace fw
