// The main window: a frame whose whole client area is painted in the fill colour, with the
// button that opens the colour dialog.
#pragma once

#include "fw/wnd.h"

inline constexpr UINT IDC_COLOUR_BUTTON = 1000;

class CColourFrame : public CFrameWnd
{
public:
    CColourFrame();
    ~CColourFrame() override;

    CButton m_button;
    COLORREF m_color;

protected:
    // Message handlers.
    void OnPaint();
    void OnColourDialog();

    [[nodiscard]] const fw::MsgMap* GetMessageMap() const override;

private:
    static const fw::MsgMap messageMap;
    static const fw::MsgEntry messageEntries[];
    friend consteval fw::TableOf<CColourFrame> tableOf(const CColourFrame* /*unused*/,
                                                       fw::NotFrom<CColourFrame> /*unused*/)
    {
        return {&messageMap};
    }
};
