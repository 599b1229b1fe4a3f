// Windows: the generic window, the top-level frame and the push button.
//
// A CWnd is the program's side of a window; its native side lives in the backend and is reached
// through m_hWnd. Messages reach a window's handlers only through its message tables.
#pragma once

#include "fw/cstring.h"
#include "fw/message_map.h"
#include "fw/rect.h"

namespace fw {
class NativeWindow;  // the backend's side of a window
}
using HWND = fw::NativeWindow*;

struct CCreateContext;  // documents and views are not supported; always null

class CWnd : public CCmdTarget
{
public:
    CWnd() = default;
    ~CWnd() override;

    HWND m_hWnd = nullptr;

    [[nodiscard]] HWND GetSafeHwnd() const noexcept { return m_hWnd; }

    // Returns whether the window was visible before.
    BOOL ShowWindow(int nCmdShow);
    [[nodiscard]] BOOL IsWindowVisible() const;
    void GetClientRect(LPRECT rect) const;
    void GetWindowRect(LPRECT rect) const;
    [[nodiscard]] CString GetWindowText() const;
    void Invalidate(BOOL bErase = TRUE);
    void UpdateWindow();
    virtual BOOL DestroyWindow();

    // Delivers a message to this window now, through its tables.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // What a message no table claims gets.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Called once the window is gone; the object may delete itself here.
    virtual void PostNcDestroy();

    void OnNcDestroy();

    [[nodiscard]] const fw::MsgMap* GetMessageMap() const override;
    static const fw::MsgMap messageMap;
    static const fw::MsgEntry messageEntries[];
    friend consteval fw::TableOf<CWnd> tableOf(const CWnd* /*unused*/, fw::NotFrom<CWnd> /*unused*/)
    {
        return {&messageMap};
    }
};

class CFrameWnd : public CWnd
{
public:
    static const CRect rectDefault;

    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr,
                LPCTSTR lpszMenuName = nullptr, DWORD dwExStyle = 0,
                CCreateContext* pContext = nullptr);

protected:
    // A frame lives on the heap and goes with its window.
    void PostNcDestroy() override;

    void OnClose();

    [[nodiscard]] const fw::MsgMap* GetMessageMap() const override;
    static const fw::MsgMap messageMap;
    static const fw::MsgEntry messageEntries[];
    friend consteval fw::TableOf<CFrameWnd> tableOf(const CFrameWnd* /*unused*/,
                                                    fw::NotFrom<CFrameWnd> /*unused*/)
    {
        return {&messageMap};
    }
};

class CButton : public CWnd
{
public:
    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
};
