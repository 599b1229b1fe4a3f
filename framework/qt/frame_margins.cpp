#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <string_view>
#include <thread>

#include <xcb/xcb.h>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "native_window.h"
#include "xcb_reply.h"

namespace fw {

namespace {

// Asks for all the atoms before waiting for any answer: one round trip instead of one each.
template <std::size_t N>
std::array<xcb_atom_t, N> internAtoms(xcb_connection_t* c,
                                      const std::array<std::string_view, N>& names)
{
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (std::size_t i = 0; i < N; ++i) {
        cookies[i] =
            xcb_intern_atom(c, 0, static_cast<std::uint16_t>(names[i].size()), names[i].data());
    }
    std::array<xcb_atom_t, N> atoms{};
    for (std::size_t i = 0; i < N; ++i) {
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookies[i], nullptr));
        atoms[i] = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atoms;
}

bool wmSupports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t supported, xcb_atom_t what)
{
    const auto cookie = xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 1024);
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr));
    if (reply == nullptr || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const std::span<const xcb_atom_t> list(
        atoms, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / 4);
    return std::find(list.begin(), list.end(), what) != list.end();
}

// Left, right, top, bottom, as the window manager stores them; empty until it has.
std::optional<QMargins> readExtents(xcb_connection_t* c, xcb_window_t w, xcb_atom_t extents)
{
    const auto cookie = xcb_get_property(c, 0, w, extents, XCB_ATOM_CARDINAL, 0, 4);
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr));
    if (reply == nullptr || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != 16) {
        return std::nullopt;
    }
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                    static_cast<int>(v[3]));
}

// The toolkit offers no way to ask an X window manager for a frame's extents before the window
// is mapped, so it is done here with the extended window manager hints' request.
QMargins askX11WindowManager(xcb_connection_t* c, xcb_window_t window)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
    const auto [supported, request, extents] =
        internAtoms<3>(c, {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"});
    if (request == XCB_ATOM_NONE || !wmSupports(c, root, supported, request)) {
        return {};
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = request;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
    // The first paint needs the font database; building it while the window manager answers
    // takes it off the time to the first paint.
    static_cast<void>(QFontMetrics(QGuiApplication::font()).height());
    // The answer is a property change that the toolkit's own event queue will see; it is read
    // here directly, waiting a little for the window manager to get round to it.
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 250ms;
    do {
        if (const auto m = readExtents(c, window, extents)) {
            return *m;
        }
        std::this_thread::sleep_for(1ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}

}  // namespace

QMargins frameMarginsBeforeMap(Qt::WindowFlags flags)
{
    // A stand-in of the same kind is asked about, not the window itself: once a widget's native
    // window exists before it is first shown, the toolkit no longer starts it minimized.
    QWindow probe;
    probe.setFlags(flags);
    probe.create();
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 != nullptr &&
        x11->connection() != nullptr) {
        return askX11WindowManager(x11->connection(), static_cast<xcb_window_t>(probe.winId()));
    }
    return probe.frameMargins();
}

void placeCentredOver(QWidget& window, const QWidget* owner)
{
    // The toolkit centres a dialog on a guess of its frame, which under some window managers is
    // the title bar's height off; the real frame is asked for instead.
    window.adjustSize();
    const QMargins m = frameMarginsBeforeMap(window.windowFlags());
    QRect frame(QPoint(), window.size().grownBy(m));
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = owner != nullptr    ? owner->frameGeometry()
                       : screen != nullptr ? screen->availableGeometry()
                                           : QRect();
    frame.moveCenter(area.center());
    if (screen != nullptr) {
        const QRect avail = screen->availableGeometry();
        frame.moveLeft(
            std::max(avail.left(), std::min(frame.left(), avail.right() + 1 - frame.width())));
        frame.moveTop(
            std::max(avail.top(), std::min(frame.top(), avail.bottom() + 1 - frame.height())));
    }
    window.setGeometry(frame.marginsRemoved(m));
}

}  // namespace fw
