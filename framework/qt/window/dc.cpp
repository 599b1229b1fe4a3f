#include <QColor>
#include <QPainter>

#include "backend.h"
#include "window/native_window.h"
#include "window/to_qcolor.h"

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count)
{
    if (m_hDC == nullptr) {
        return FALSE;
    }
    QPainter& painter = m_hDC->painter();
    const QRect area =
        rect != nullptr
            ? QRect(QPoint(static_cast<int>(rect->left), static_cast<int>(rect->top)),
                    QPoint(static_cast<int>(rect->right) - 1, static_cast<int>(rect->bottom) - 1))
            : QRect();
    if ((options & ETO_OPAQUE) != 0 && area.isValid()) {
        painter.fillRect(area, fw::toQColor(m_bkColor));
        m_hDC->noteFill(area, m_bkColor);
    }
    if (text != nullptr && count > 0) {
        const QString s = QString::fromUtf8(text, static_cast<qsizetype>(count));
        painter.save();
        if ((options & ETO_CLIPPED) != 0 && area.isValid()) {
            painter.setClipRect(area, Qt::IntersectClip);
        }
        painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), s);
        painter.restore();
    }
    return TRUE;
}

// --- What the core asks of a paint ---

namespace fw::backend {

HDC beginPaint(HWND window, PAINTSTRUCT& ps)
{
    return window->beginPaint(ps);
}

}  // namespace fw::backend
