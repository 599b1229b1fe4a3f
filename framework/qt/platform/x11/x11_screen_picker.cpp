#include "platform/x11/x11_screen_picker.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include <xcb/xcb.h>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "picker/loupe.h"
#include "platform/x11/xcb_reply.h"
#include "startup/complaint.h"
#include "translations/dialog_text.h"

namespace fw {

namespace {

// How far the loupe keeps from the pointer, so that it never covers the pixels it shows.
constexpr int LoupeOffset = 24;
constexpr int BigStep = 10;
constexpr std::chrono::milliseconds WatchInterval{100};

bool isInput(QEvent::Type type)
{
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}

}  // namespace

X11ScreenPicker::X11ScreenPicker(QWidget& dialog, xcb_connection_t* connection)
    : m_dialog(dialog), m_connection(connection)
{
    // The toolkit passes on no event from another X screen, so the pointer is looked for.
    m_watch.setInterval(WatchInterval);
    connect(&m_watch, &QTimer::timeout, this, [this] {
        if (running() && !pointer()) {
            leftTheScreen();
        }
    });
}

X11ScreenPicker::~X11ScreenPicker()
{
    tearDown();
}

std::optional<X11ScreenPicker::Pointer> X11ScreenPicker::pointer() const
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const Reply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, root), nullptr));
    if (reply == nullptr || reply->same_screen == 0) {
        return std::nullopt;
    }
    return Pointer{{reply->root_x, reply->root_y}, reply->root};
}

QImage X11ScreenPicker::pixelsAround(const Pointer& at) const
{
    constexpr int half = Loupe::Span / 2;
    QImage pixels(Loupe::Span, Loupe::Span, QImage::Format_ARGB32);
    pixels.fill(Qt::transparent);
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    const QPoint corner = at.at - QPoint(half, half);
    const QRect wanted = QRect(corner, QSize(Loupe::Span, Loupe::Span)) & QRect({}, m_rootSize);
    if (screen == nullptr || wanted.isEmpty()) {
        return pixels;
    }
    // The toolkit takes the area in its own scaled units and rounds its corner and its size to
    // device pixels each on its own: one unit more on each side covers every device pixel
    // wanted. Where that reaches past the screen, a size of -1 by -1 asks for everything up to
    // its edges instead, in device pixels (a single negative figure leaves the other unscaled).
    const qreal scale = screen->devicePixelRatio();
    const auto units = [scale](int device, bool up) {
        const double v = device / scale;
        return static_cast<int>(up ? std::ceil(v) : std::floor(v));
    };
    const int left = std::max(units(wanted.left(), false) - 1, 0);
    const int top = std::max(units(wanted.top(), false) - 1, 0);
    const int width = units(wanted.right() + 1, true) + 1 - left;
    const int height = units(wanted.bottom() + 1, true) + 1 - top;
    const QPoint origin(qRound(left * scale), qRound(top * scale));
    const bool pastTheEdge = origin.x() + qRound(width * scale) > m_rootSize.width() ||
                             origin.y() + qRound(height * scale) > m_rootSize.height();
    const QImage grabbed =
        screen->grabWindow(at.root, left, top, pastTheEdge ? -1 : width, pastTheEdge ? -1 : height)
            .toImage();
    for (int y = wanted.top(); y <= wanted.bottom(); ++y) {
        for (int x = wanted.left(); x <= wanted.right(); ++x) {
            const QPoint p = QPoint(x, y) - origin;
            if (grabbed.valid(p)) {
                pixels.setPixel(QPoint(x, y) - corner, grabbed.pixel(p) | 0xFF000000U);
            }
        }
    }
    return pixels;
}

void X11ScreenPicker::start()
{
    if (running()) {
        return;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, root), nullptr));
    m_rootSize = geometry != nullptr ? QSize(geometry->width, geometry->height) : QSize();

    // A child of the dialog, so that the dialog's modality leaves it alone and whatever happens
    // to the dialog happens to it.
    m_loupe = new Loupe(&m_dialog);  // NOLINT(cppcoreguidelines-owning-memory): the dialog's
    // Input to any of the program's windows goes to the pick while it runs: the grab may hand
    // the program's own windows their events, and shortcuts look past it.
    qApp->installEventFilter(this);
    // The grabs go to the dialog, which is on the screen already, so that they are in place
    // before the loupe shows: whoever sees the loupe sees the pick under way.
    // The toolkit's pointer grab (through the input extension) counts as granted whatever the
    // server answers. So the pointer is grabbed here first, and the answer read; the toolkit's
    // grab then takes this one over, as a client's later grab does its earlier one.
    const auto pointerGrab = xcb_grab_pointer(
        m_connection, 0, static_cast<xcb_window_t>(m_dialog.winId()),
        XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION,
        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME);
    const Reply<xcb_grab_pointer_reply_t> pointerReply(
        xcb_grab_pointer_reply(m_connection, pointerGrab, nullptr));
    m_dialog.grabMouse(QCursor(Qt::CrossCursor));
    m_dialog.grabKeyboard();
    // The keyboard grab's answer the toolkit does read, and the window passes it on.
    QWindow* window = m_dialog.windowHandle();
    const bool grabbed = pointerReply != nullptr &&
                         pointerReply->status == XCB_GRAB_STATUS_SUCCESS && window != nullptr &&
                         window->setKeyboardGrabEnabled(true);
    if (!grabbed) {
        // A minimised dialog (an assistive tool can still press its button) cannot be grabbed to.
        const bool offScreen =
            pointerReply != nullptr && pointerReply->status == XCB_GRAB_STATUS_NOT_VIEWABLE;
        complain(offScreen ? QStringLiteral("cannot pick from the screen: the dialog is not on the "
                                            "screen")
                           : QStringLiteral("cannot pick from the screen: another program holds "
                                            "the pointer or the keyboard"));
        tearDown();
        QTimer::singleShot(0, this, [this] {
            finish(std::nullopt, DialogText::tr("Another program holds the pointer or the "
                                                "keyboard, so the pick could not start."));
        });
        return;
    }
    // Shows the loupe, where the pointer is on this screen.
    follow();
    m_watch.start();
}

void X11ScreenPicker::cancel()
{
    if (running()) {
        finish(std::nullopt);
    }
}

void X11ScreenPicker::follow()
{
    if (m_loupe.isNull()) {
        return;
    }
    const std::optional<Pointer> p = pointer();
    if (!p) {
        // On another X screen there is nothing to show: the loupe stands on this one. The watch
        // ends the pick.
        m_loupe->hide();
        return;
    }
    const QImage pixels = pixelsAround(*p);
    m_loupe->setPixels(pixels);
    if (hovered) {
        const QRgb rgb = pixels.pixel(Loupe::Span / 2, Loupe::Span / 2);
        hovered(RGB(static_cast<BYTE>(qRed(rgb)), static_cast<BYTE>(qGreen(rgb)),
                    static_cast<BYTE>(qBlue(rgb))));
    }
    // Below and right of the pointer, or on the other side where the screen ends.
    const QPoint at = QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(at);
    const QRect bounds = screen != nullptr ? screen->geometry() : QRect(at, m_loupe->size());
    QPoint place = at + QPoint(LoupeOffset, LoupeOffset);
    if (place.x() + m_loupe->width() > bounds.right()) {
        place.setX(at.x() - LoupeOffset - m_loupe->width());
    }
    if (place.y() + m_loupe->height() > bounds.bottom()) {
        place.setY(at.y() - LoupeOffset - m_loupe->height());
    }
    m_loupe->move(place);
    m_loupe->show();
}

QString X11ScreenPicker::instructions() const
{
    // The grab holds every key, a screen reader's own included.
    return QCoreApplication::translate(
        "ColourDialog",
        "Picking from the screen: the arrow keys move the pointer, with Shift ten pixels at a "
        "time; Enter or Space picks the colour under it; Esc cancels. Until then the screen "
        "reader's own commands do not work.");
}

void X11ScreenPicker::step(int dx, int dy)
{
    // Relative to where the pointer is, in device pixels, which the toolkit's scaled cursor
    // position cannot say at every scale.
    xcb_warp_pointer(m_connection, XCB_NONE, XCB_NONE, 0, 0, 0, 0, static_cast<std::int16_t>(dx),
                     static_cast<std::int16_t>(dy));
    xcb_flush(m_connection);
    follow();
}

void X11ScreenPicker::leftTheScreen()
{
    complain(QStringLiteral(
        "the pick ended: the pointer went to another X screen, which the program cannot read"));
    finish(std::nullopt,
           DialogText::tr("The pointer went to another screen, where this program cannot pick."));
}

void X11ScreenPicker::pickAtPointer()
{
    const std::optional<Pointer> p = pointer();
    if (!p) {
        leftTheScreen();
        return;
    }
    const QRgb rgb = pixelsAround(*p).pixel(Loupe::Span / 2, Loupe::Span / 2);
    finish(RGB(static_cast<BYTE>(qRed(rgb)), static_cast<BYTE>(qGreen(rgb)),
               static_cast<BYTE>(qBlue(rgb))));
}

void X11ScreenPicker::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    const int distance = (modifiers & Qt::ShiftModifier) != 0 ? BigStep : 1;
    switch (key) {
        case Qt::Key_Escape:
            finish(std::nullopt);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            pickAtPointer();
            break;
        case Qt::Key_Left:
            step(-distance, 0);
            break;
        case Qt::Key_Right:
            step(distance, 0);
            break;
        case Qt::Key_Up:
            step(0, -distance);
            break;
        case Qt::Key_Down:
            step(0, distance);
            break;
        default:
            break;
    }
}

bool X11ScreenPicker::eventFilter(QObject* watched, QEvent* event)
{
    if (!running() || !isInput(event->type())) {
        return QObject::eventFilter(watched, event);
    }
    // Every event reaches the filter twice, for the window and then for its widget: acting on
    // the window's alone acts once.
    const bool forWindow = watched->isWindowType();
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Taken, so that no shortcut of the dialog fires under the pick.
            event->accept();
            break;
        case QEvent::MouseMove:
            if (forWindow) {
                follow();
            }
            break;
        case QEvent::MouseButtonRelease:
            // On release, so that the press and its release both stay with the pick.
            if (const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
                forWindow && mouse != nullptr) {
                if (mouse->button() == Qt::LeftButton) {
                    pickAtPointer();
                } else if (mouse->button() == Qt::RightButton) {
                    finish(std::nullopt);
                }
            }
            break;
        case QEvent::KeyPress:
            if (const auto* key = dynamic_cast<const QKeyEvent*>(event);
                forWindow && key != nullptr) {
                handleKey(key->key(), key->modifiers());
            }
            break;
        default:
            break;
    }
    return true;
}

void X11ScreenPicker::tearDown()
{
    m_watch.stop();
    qApp->removeEventFilter(this);
    if (m_loupe.isNull()) {
        return;
    }
    m_dialog.releaseKeyboard();
    m_dialog.releaseMouse();
    // The toolkit lets go of the grab it made; the one made here may be left under it.
    xcb_ungrab_pointer(m_connection, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
    m_loupe->hide();
    // It may be delivering the very event that ended the pick.
    m_loupe->deleteLater();
    m_loupe.clear();
}

void X11ScreenPicker::finish(std::optional<COLORREF> colour, QString problem)
{
    tearDown();
    // Last: it may end the dialog, and this with it.
    report(colour, std::move(problem));
}

}  // namespace fw
