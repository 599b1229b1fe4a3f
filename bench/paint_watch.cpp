/*
 * Subscribes to the X server's damage reports for one window and tells, by draining the
 * connection's event queue, whether a report covers a point. Other events waiting on the same
 * connection are read and dropped along the way.
 */
#include "paint_watch.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

namespace bench {

PaintWatch::PaintWatch(const xt::Display& display, xt::WindowId window) : m_display(display)
{
    ::Display* dpy = display.raw();
    int errorBase = 0;
    if (!XDamageQueryExtension(dpy, &m_eventBase, &errorBase)) {
        throw xt::Error("the X server has no DAMAGE extension");
    }
    // Raw rectangles come with each drawing; no XDamageSubtract is needed to get the next report.
    m_damage = XDamageCreate(dpy, window, XDamageReportRawRectangles);
    display.sync();
    (void)paintedAt({-1, -1});  // what came before is not news
}

PaintWatch::~PaintWatch()
{
    ::Display* dpy = m_display.raw();
    XDamageDestroy(dpy, m_damage);
    m_display.sync();
    // Reports still queued for this watch would be taken for the next one's.
    while (XPending(dpy) > 0) {
        XEvent event;
        XNextEvent(dpy, &event);
    }
}

bool PaintWatch::paintedAt(xt::Point point)
{
    ::Display* dpy = m_display.raw();
    bool covered = false;
    while (XPending(dpy) > 0) {
        XEvent event;
        XNextEvent(dpy, &event);
        if (event.type != m_eventBase + XDamageNotify) {
            continue;
        }
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        if (damage.damage != m_damage) {
            continue;
        }
        const xt::Rect area{damage.area.x, damage.area.y, damage.area.width, damage.area.height};
        // No early return on a hit: a report left in the queue would count for the next call.
        covered = covered || area.contains(point);
    }
    return covered;
}

}  // namespace bench
