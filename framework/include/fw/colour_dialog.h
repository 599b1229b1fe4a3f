// The colour dialog: runs modally over its owner and gives the accepted colour.
#pragma once

#include <array>

#include "fw/message_map.h"
#include "fw/types.h"

class CWnd;

class CColorDialog : public CCmdTarget
{
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);
    ~CColorDialog() override;

    // IDOK when the user accepts a colour, IDCANCEL otherwise, including when the dialog
    // cannot be shown at all.
    virtual int DoModal();
    [[nodiscard]] COLORREF GetColor() const noexcept { return m_result; }

    // The process's 16 custom colours, shared by every dialog and never saved.
    [[nodiscard]] static std::array<COLORREF, 16>& GetSavedCustomColors();

    COLORREF m_initial;
    DWORD m_flags;
    CWnd* m_pParentWnd;

private:
    COLORREF m_result;
};
