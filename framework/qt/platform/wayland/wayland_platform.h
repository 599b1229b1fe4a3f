// The toolkit on a Wayland compositor (Qt 6.4's Wayland plugin), and the workarounds it needs.
#pragma once

#include "platform/generic_platform.h"

namespace fw {

class WaylandPlatform final : public GenericPlatform
{
public:
    WaylandPlatform() = default;

    [[nodiscard]] bool toolkitDrawsDecorations(const QWidget* shown) const override;
    void handBackKeyboard(QWidget& blocked, QWidget& modal) override;
    void awaitLastFrame(QWidget& window) override;
    int endRun(int code) override;
};

}  // namespace fw
