// Device contexts: where painting goes.
#pragma once

#include "fw/rect.h"
#include "fw/types.h"
#include "fw/wnd.h"

namespace fw {
class PaintSurface;  // the backend's drawing target
}
using HDC = fw::PaintSurface*;

inline constexpr UINT ETO_OPAQUE = 0x0002;
inline constexpr UINT ETO_CLIPPED = 0x0004;

class CDC
{
public:
    CDC() = default;
    explicit CDC(HDC hdc) noexcept : m_hDC(hdc) {}
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    CDC(CDC&&) = delete;
    CDC& operator=(CDC&&) = delete;
    virtual ~CDC() = default;

    HDC m_hDC = nullptr;

    COLORREF SetBkColor(COLORREF color) noexcept;
    [[nodiscard]] COLORREF GetBkColor() const noexcept { return m_bkColor; }
    // With ETO_OPAQUE the rectangle is filled with the background colour behind the text.
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count);
    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);

private:
    COLORREF m_bkColor = RGB(255, 255, 255);
};

struct PAINTSTRUCT
{
    HDC hdc = nullptr;
    BOOL fErase = FALSE;
    RECT rcPaint{};
};

// Begins painting when constructed (the update region becomes valid) and ends it when destroyed.
// Outside a paint request it paints nothing.
class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;
    CPaintDC(CPaintDC&&) = delete;
    CPaintDC& operator=(CPaintDC&&) = delete;

    PAINTSTRUCT m_ps;

private:
    HWND m_hWnd;
};
