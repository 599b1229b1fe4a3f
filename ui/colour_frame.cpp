#include "colour_frame.h"

#include "fw/colour_dialog.h"
#include "fw/cstring.h"
#include "fw/dc.h"

constinit const fw::MsgEntry CColourFrame::messageEntries[] = {
    fw::onCommand<BN_CLICKED, IDC_COLOUR_BUTTON, &CColourFrame::OnColourDialog>(),
    fw::onPaint<&CColourFrame::OnPaint>(),
    fw::endOfMap(),
};
constinit const fw::MsgMap CColourFrame::messageMap =
    fw::messageMapOf<CColourFrame, CFrameWnd>(CColourFrame::messageEntries);

const fw::MsgMap* CColourFrame::GetMessageMap() const
{
    return &messageMap;
}

CColourFrame::CColourFrame()
{
    Create(nullptr, "MFC Colour dialog", WS_OVERLAPPEDWINDOW, CRect(25, 25, 410, 200), nullptr,
           nullptr, 0, nullptr);
    m_button.Create("Colour dialog", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON,
                    CRect(12, 12, 150, 62), this, IDC_COLOUR_BUTTON);
    // The fill colour is the last step of construction, after both windows exist.
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): see above
    m_color = RGB(255, 255, 255);
}

CColourFrame::~CColourFrame() = default;

void CColourFrame::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    dc.FillSolidRect(&rect, m_color);
}

void CColourFrame::OnColourDialog()
{
    // Always starts from black, whatever the window shows now.
    CColorDialog dialog(0, CC_RGBINIT | CC_ANYCOLOR, this);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    // The accepted value as text; nothing shows it, and it ends with the command.
    CString text;
    text.Format("You selected color %d", static_cast<int>(dialog.GetColor()));
    m_color = dialog.GetColor();
    Invalidate(TRUE);
}
