// The colour dialog: runs modally over its owner and gives the accepted colour.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "fw/message_map.h"
#include "fw/startup_options.h"
#include "fw/types.h"

class CWnd;
class CColorDialog;

namespace fw {
// The dialog as the process's only window, as a script runs it: a normal top-level window that
// the desktop lists among its windows, on the current screen. Its owner is ignored. IDOK or
// IDCANCEL, as DoModal gives them.
[[nodiscard]] int runAlone(CColorDialog& dialog);
// --choose, once the toolkit is up: the dialog alone on the options' colour and custom colours.
// What to print after OK, or nullopt when it was closed without a colour.
[[nodiscard]] std::optional<std::string> chooseAlone(const ChooseOptions& options);
}  // namespace fw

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
    friend int fw::runAlone(CColorDialog& dialog);
    COLORREF m_result;
};
