/*
 * Stores the dialog's starting choices, with the result preset to the initial colour, and exposes
 * the process-wide custom colours.
 */
#include "fw/colour_dialog.h"

#include "fw/custom_colours.h"

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd)
    : m_initial(clrInit), m_flags(dwFlags), m_pParentWnd(pParentWnd), m_result(clrInit)
{}

CColorDialog::~CColorDialog() = default;

std::array<COLORREF, 16>& CColorDialog::GetSavedCustomColors()
{
    return fw::colour::processCustomColours().colours;
}
