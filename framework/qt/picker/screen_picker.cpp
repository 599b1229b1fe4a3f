#include "picker/screen_picker.h"

#include <chrono>

#include <QGuiApplication>

#include "picker/portal_screen_picker.h"
#include "platform/x11/x11_screen_picker.h"

namespace fw {

namespace {

// Long enough for a user to find the colour on the desktop's own picker.
constexpr std::chrono::minutes PortalTimeout{2};

}  // namespace

void ScreenPicker::report(std::optional<COLORREF> colour) const
{
    if (colour) {
        if (picked) {
            picked(*colour);
        }
    } else if (cancelled) {
        cancelled();
    }
}

std::unique_ptr<ScreenPicker> makeScreenPicker(QWidget& dialog)
{
    const bool portal = qEnvironmentVariable("COLOUR_DIALOG_PICKER") == QLatin1String("portal");
    // Other platforms may speak X11 too (the offscreen one does, for its own drawing), without
    // showing anything on an X screen.
    const auto* x11 = QGuiApplication::platformName() == QLatin1String("xcb")
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    if (x11 != nullptr && x11->connection() != nullptr && !portal) {
        return std::make_unique<X11ScreenPicker>(dialog, x11->connection());
    }
    return std::make_unique<PortalScreenPicker>(dialog, PortalTimeout);
}

}  // namespace fw
