#include "platform/generic_platform.h"

#include <chrono>

#include <QWidget>
#include <QWindow>

#include "picker/portal_screen_picker.h"

namespace fw {

namespace {

// Long enough for a user to find the colour on the desktop's own picker.
constexpr std::chrono::minutes PortalTimeout{2};

}  // namespace

QMargins GenericPlatform::frameMarginsBeforeMap(Qt::WindowFlags flags) const
{
    // A stand-in of the same kind is asked, not the window itself: once a widget's native window
    // exists before it is first shown, the toolkit no longer starts it minimized.
    QWindow probe;
    probe.setFlags(flags);
    probe.create();
    // The toolkit gives them in its own units.
    return probe.frameMargins() * probe.devicePixelRatio();
}

std::optional<QPoint> GenericPlatform::pointerInWindow(const QWidget& /*widget*/) const
{
    return std::nullopt;
}

bool GenericPlatform::trueColourScreen() const
{
    return true;
}

std::unique_ptr<ScreenPicker> GenericPlatform::makeScreenPicker(QWidget& dialog) const
{
    return std::make_unique<PortalScreenPicker>(dialog, PortalTimeout);
}

QString GenericPlatform::portalParent(QWidget& /*window*/) const
{
    return {};
}

bool GenericPlatform::toolkitDrawsDecorations(const QWidget* /*shown*/) const
{
    return false;
}

void GenericPlatform::handBackKeyboard(QWidget& /*blocked*/, QWidget& modal)
{
    modal.activateWindow();
}

void GenericPlatform::awaitLastFrame(QWidget& /*window*/)
{}

void GenericPlatform::flush()
{}

void GenericPlatform::finishStart()
{}

int GenericPlatform::endRun(int code)
{
    return code;
}

}  // namespace fw
