// Any platform the toolkit runs on: what it does without knowing the window system. The X11 and
// Wayland platforms build on it.
#pragma once

#include "platform/platform.h"

namespace fw {

class GenericPlatform : public Platform
{
public:
    GenericPlatform() = default;

    [[nodiscard]] QMargins frameMarginsBeforeMap(Qt::WindowFlags flags) const override;
    [[nodiscard]] std::optional<QPoint> pointerInWindow(const QWidget& widget) const override;
    [[nodiscard]] bool trueColourScreen() const override;
    [[nodiscard]] std::unique_ptr<ScreenPicker> makeScreenPicker(QWidget& dialog) const override;
    [[nodiscard]] bool toolkitDrawsDecorations(const QWidget* shown) const override;
    [[nodiscard]] QString portalParent(QWidget& window) const override;
    void handBackKeyboard(QWidget& blocked, QWidget& modal) override;
    void awaitLastFrame(QWidget& window) override;
    void flush() override;
    void finishStart() override;
    int endRun(int code) override;
};

}  // namespace fw
