#include <QColor>
#include <QPainter>

#include "native_window.h"
#include "to_qcolor.h"

COLORREF CDC::SetBkColor(COLORREF color) noexcept
{
    const COLORREF previous = m_bkColor;
    m_bkColor = color & 0x00FFFFFFU;
    return previous;
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count)
{
    if (m_hDC == nullptr) {
        return FALSE;
    }
    QPainter& painter = m_hDC->painter();
    // RECT leaves out its right and bottom edges while QRect's two corners are both inside, hence
    // the -1: left 10 and right 20 cover pixels 10 to 19.
    const QRect area =
        rect != nullptr
            ? QRect(QPoint(static_cast<int>(rect->left), static_cast<int>(rect->top)),
                    QPoint(static_cast<int>(rect->right) - 1, static_cast<int>(rect->bottom) - 1))
            : QRect();
    if ((options & ETO_OPAQUE) != 0 && area.isValid()) {
        painter.fillRect(area, fw::toQColor(m_bkColor));
    }
    if (text != nullptr && count > 0) {
        // The count is in bytes of UTF-8, not characters.
        const QString s = QString::fromUtf8(text, static_cast<qsizetype>(count));
        painter.save();
        if ((options & ETO_CLIPPED) != 0 && area.isValid()) {
            painter.setClipRect(area, Qt::IntersectClip);
        }
        // drawText() places the baseline, so the ascent is added to make y the top of the text.
        painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), s);
        painter.restore();
    }
    return TRUE;
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    // An opaque, empty text run over the rectangle in the background colour.
    SetBkColor(color);
    ExtTextOut(0, 0, ETO_OPAQUE, rect, nullptr, 0);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    const CRect rect(x, y, x + cx, y + cy);
    FillSolidRect(&rect, color);
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd != nullptr ? pWnd->m_hWnd : nullptr)
{
    if (m_hWnd != nullptr) {
        m_hDC = m_hWnd->beginPaint(m_ps);
    }
}

// Painting ends with the paint request that began it; nothing is held past it.
CPaintDC::~CPaintDC() = default;
