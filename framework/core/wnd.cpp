#include "fw/wnd.h"

#include "backend.h"
#include "fw/app.h"

// --- CWnd ---

constinit const fw::MsgEntry CWnd::messageEntries[] = {
    fw::onMessage<WM_NCDESTROY, &CWnd::OnNcDestroy>(),
    fw::endOfMap(),
};
constinit const fw::MsgMap CWnd::messageMap =
    fw::messageMapOf<CWnd, CCmdTarget>(CWnd::messageEntries);

const fw::MsgMap* CWnd::GetMessageMap() const
{
    return &messageMap;
}

CWnd::~CWnd()
{
    // Too late for messages: the derived parts are gone already.
    if (m_hWnd != nullptr) {
        fw::backend::abandonWindow(m_hWnd);
    }
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Calls the window procedure directly, so the handler has finished when this returns.
    return WindowProc(message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) {
        result = DefWindowProc(message, wParam, lParam);
    }
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM /*lParam*/)
{
    switch (message) {
        case WM_CLOSE:
            DestroyWindow();
            return 0;
        case WM_ERASEBKGND: {
            auto* dc = reinterpret_cast<HDC>(wParam);
            return dc != nullptr && m_hWnd != nullptr && fw::backend::eraseBackground(m_hWnd, dc)
                       ? 1
                       : 0;
        }
        case WM_PAINT:
            // Painting nothing still validates the update region.
            if (m_hWnd != nullptr) {
                PAINTSTRUCT ps;
                static_cast<void>(fw::backend::beginPaint(m_hWnd, ps));
            }
            return 0;
        default:
            return 0;
    }
}

void CWnd::PostNcDestroy()
{}

void CWnd::OnNcDestroy()
{
    // Only the end of the main window quits the loop. Clearing the pointer keeps the application
    // from holding a window that PostNcDestroy may delete.
    if (CWinApp* app = fw::currentApp(); app != nullptr && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        fw::postQuitMessage(0);
    }
    // Cleared before PostNcDestroy so that a destructor run from there does not pass the dead
    // window to abandonWindow. PostNcDestroy comes last because the object may be gone when it
    // returns.
    m_hWnd = nullptr;
    PostNcDestroy();
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    // Handling WM_NCDESTROY can delete this object, so no member is used after the call.
    fw::backend::destroyWindow(m_hWnd);
    return TRUE;
}

// --- CFrameWnd ---

constinit const CRect CFrameWnd::rectDefault{CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};

constinit const fw::MsgEntry CFrameWnd::messageEntries[] = {
    fw::onMessage<WM_CLOSE, &CFrameWnd::OnClose>(),
    fw::endOfMap(),
};
constinit const fw::MsgMap CFrameWnd::messageMap =
    fw::messageMapOf<CFrameWnd, CWnd>(CFrameWnd::messageEntries);

const fw::MsgMap* CFrameWnd::GetMessageMap() const
{
    return &messageMap;
}

void CFrameWnd::PostNcDestroy()
{
    // A frame window is allocated on the heap by whoever creates it and goes with its window.
    delete this;  // NOLINT(cppcoreguidelines-owning-memory): see above
}

void CFrameWnd::OnClose()
{
    DestroyWindow();
}
