#include "platform/x11/frame_extents.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include <poll.h>
#include <xcb/xcb.h>
#include <QFontMetrics>
#include <QGuiApplication>

#include "platform/x11/xcb_reply.h"

namespace fw {

namespace {

struct Disconnect
{
    void operator()(xcb_connection_t* c) const noexcept { xcb_disconnect(c); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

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

// Waits for the window manager to set the window's extents, reading the property change as an
// event on `own`, a connection that selected it before the request went out.
std::optional<QMargins> awaitExtents(xcb_connection_t* own, xcb_window_t window, xcb_atom_t extents,
                                     std::chrono::steady_clock::time_point deadline)
{
    using std::chrono::milliseconds;
    const int fd = xcb_get_file_descriptor(own);
    while (xcb_connection_has_error(own) == 0) {
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(own)}) {
            if ((event->response_type & 0x7FU) != XCB_PROPERTY_NOTIFY) {
                continue;
            }
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            if (change->window == window && change->atom == extents) {
                return readExtents(own, window, extents);
            }
        }
        const auto left =
            std::chrono::ceil<milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left <= milliseconds::zero()) {
            break;
        }
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) {
            break;
        }
    }
    return std::nullopt;
}

// Sends the extended window manager hints' request for a window's frame extents and waits for
// the answer on `own`, which must have selected the window's property changes before. `meanwhile`
// runs while the answer travels. Empty when the window manager does not answer in time.
std::optional<QMargins> requestExtents(xcb_connection_t* own, xcb_window_t root,
                                       xcb_window_t window, xcb_atom_t request, xcb_atom_t extents,
                                       const std::function<void()>& meanwhile)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = request;
    xcb_send_event(own, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(own);
    meanwhile();
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 250ms;
    return awaitExtents(own, window, extents, deadline);
}

const std::array<std::string_view, 3> extentsAtoms{"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS",
                                                   "_NET_FRAME_EXTENTS"};

}  // namespace

std::optional<QMargins> askNormalFrame()
{
    const Connection own(xcb_connect(nullptr, nullptr));
    xcb_connection_t* c = own.get();
    if (xcb_connection_has_error(c) != 0) {
        return std::nullopt;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const auto [supported, request, extents] = internAtoms<3>(c, extentsAtoms);
    if (request == XCB_ATOM_NONE || !wmSupports(c, screen->root, supported, request)) {
        return std::nullopt;
    }
    // A plain window with nothing to say about its decorations: the window manager's normal
    // frame. Created and watched on the connection the request goes out on, so the selection is
    // in place before the answer.
    const xcb_window_t window = xcb_generate_id(c);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &mask);
    const QMargins margins =
        requestExtents(c, screen->root, window, request, extents, [] {}).value_or(QMargins());
    xcb_destroy_window(c, window);
    xcb_flush(c);
    return margins;
}

QMargins askWindowManager(xcb_connection_t* c, const std::string& displayName, xcb_window_t window)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // The round trip also makes sure the server has created the window.
    const auto [supported, request, extents] = internAtoms<3>(c, extentsAtoms);
    if (request == XCB_ATOM_NONE || !wmSupports(c, root, supported, request)) {
        return {};
    }
    const Connection own(xcb_connect(displayName.c_str(), nullptr));
    if (xcb_connection_has_error(own.get()) != 0) {
        return {};
    }
    // Selected on the same connection as the request, so it is in place before the answer.
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(own.get(), window, XCB_CW_EVENT_MASK, &mask);
    // The first paint needs the font database; building it while the window manager answers
    // takes it off the time to the first paint.
    const auto buildFontDatabase = [] {
        static_cast<void>(QFontMetrics(QGuiApplication::font()).height());
    };
    return requestExtents(own.get(), root, window, request, extents, buildFontDatabase)
        .value_or(QMargins());
}

}  // namespace fw
