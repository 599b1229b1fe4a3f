#include "fw/dc.h"

#include "backend.h"

COLORREF CDC::SetBkColor(COLORREF color) noexcept
{
    const COLORREF previous = m_bkColor;
    m_bkColor = color & 0x00FFFFFFU;
    return previous;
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
        m_hDC = fw::backend::beginPaint(m_hWnd, m_ps);
    }
}

// Painting ends with the paint request that began it; nothing is held past it.
CPaintDC::~CPaintDC() = default;
