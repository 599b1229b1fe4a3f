#include "platform/x11/x11_platform.h"

#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "picker/portal_screen_picker.h"
#include "platform/x11/frame_extents.h"
#include "platform/x11/x11_screen_picker.h"
#include "platform/x11/xcb_reply.h"

// Last: Xlib's macros would clash with the toolkit's names.
#include <X11/Xlib.h>

namespace fw {

namespace {

// What the start-up asked about: a normal window with a title bar, the frame the window manager
// gives when told nothing else.
bool normalWindow(Qt::WindowFlags flags)
{
    return (flags & Qt::WindowType_Mask) == Qt::Window && flags.testFlag(Qt::WindowTitleHint) &&
           !flags.testFlag(Qt::FramelessWindowHint);
}

}  // namespace

std::unique_ptr<X11Platform> X11Platform::make(std::unique_ptr<X11StartupProbe> early)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr || x11->display() == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<X11Platform>(
        new X11Platform(x11->connection(), XDisplayString(x11->display()), std::move(early)));
}

X11Platform::X11Platform(xcb_connection_t* connection, std::string displayName,
                         std::unique_ptr<X11StartupProbe> early)
    : m_connection(connection), m_displayName(std::move(displayName)), m_early(std::move(early))
{
    QCoreApplication::instance()->installNativeEventFilter(&m_lostWindows);
}

X11Platform::~X11Platform()
{
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->removeNativeEventFilter(&m_lostWindows);
    }
}

QMargins X11Platform::frameMarginsBeforeMap(Qt::WindowFlags flags) const
{
    if (m_early != nullptr && normalWindow(flags)) {
        if (const auto frame = m_early->normalFrame()) {
            return *frame;
        }
    }
    // A stand-in of the same kind is asked about, not the window itself: once a widget's native
    // window exists before it is first shown, the toolkit no longer starts it minimized.
    QWindow probe;
    probe.setFlags(flags);
    probe.create();
    return askWindowManager(m_connection, m_displayName, static_cast<xcb_window_t>(probe.winId()));
}

std::optional<QPoint> X11Platform::pointerInWindow(const QWidget& widget) const
{
    // The toolkit hands X11 mouse events over in whole logical units, which at a fractional or
    // doubled scale lose which device pixel the pointer is on; the server knows.
    const QWidget* top = widget.window();
    if (top == nullptr || !top->testAttribute(Qt::WA_WState_Created)) {
        return std::nullopt;
    }
    const auto cookie = xcb_query_pointer(m_connection, static_cast<xcb_window_t>(top->winId()));
    const Reply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(m_connection, cookie, nullptr));
    if (reply == nullptr || reply->same_screen == 0) {
        return std::nullopt;
    }
    return QPoint(reply->win_x, reply->win_y);
}

bool X11Platform::trueColourScreen() const
{
    // From the connection's setup: no round trip. The screen the program runs on is the
    // display's (":0.1" is the second), not always the first.
    char* host = nullptr;
    int display = 0;
    int number = 0;
    static_cast<void>(xcb_parse_display(m_displayName.c_str(), &host, &display, &number));
    const std::unique_ptr<char, decltype(&std::free)> hostName(host, &std::free);
    auto roots = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (; number > 0 && roots.rem > 1; --number) {
        xcb_screen_next(&roots);
    }
    const xcb_screen_t* screen = roots.data;
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem != 0;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem != 0;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == screen->root_visual) {
                return visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR;
            }
        }
    }
    return true;
}

std::unique_ptr<ScreenPicker> X11Platform::makeScreenPicker(QWidget& dialog) const
{
    // COLOUR_DIALOG_PICKER=portal asks the desktop here too, as elsewhere.
    if (qEnvironmentVariable("COLOUR_DIALOG_PICKER") == QLatin1String("portal")) {
        return GenericPlatform::makeScreenPicker(dialog);
    }
    return std::make_unique<X11ScreenPicker>(dialog, m_connection);
}

QString X11Platform::portalParent(QWidget& window) const
{
    return QStringLiteral("x11:%1").arg(window.winId(), 0, 16);
}

void X11Platform::flush()
{
    xcb_flush(m_connection);
}

void X11Platform::finishStart()
{
    if (m_early != nullptr) {
        m_early->awaitFontConfiguration();
    }
}

}  // namespace fw
