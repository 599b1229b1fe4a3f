#include "fw/colour_dialog.h"

#include <algorithm>
#include <iterator>

#include "fw/custom_colours.h"

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd)
    : m_initial(clrInit), m_flags(dwFlags), m_pParentWnd(pParentWnd), m_result(clrInit)
{}

CColorDialog::~CColorDialog() = default;

std::array<COLORREF, 16>& CColorDialog::GetSavedCustomColors()
{
    return fw::colour::processCustomColours().colours;
}

std::optional<std::string> fw::chooseAlone(const ChooseOptions& options)
{
    colour::CustomColours& custom = colour::processCustomColours();
    const std::size_t given = std::min(options.custom.size(), custom.colours.size());
    std::copy_n(options.custom.begin(), given, custom.colours.begin());
    // A palette kept between runs comes back with its unused slots white: Add goes on after the
    // last colour that is not, so that the palette grows rather than its first slot changing.
    const auto* const firstGiven = custom.colours.begin();
    const auto* const lastUsed =
        std::find_if(std::make_reverse_iterator(firstGiven + given),
                     std::make_reverse_iterator(firstGiven),
                     [](COLORREF c) { return (c & colour::RgbMask) != colour::White; })
            .base();
    custom.nextSlot = static_cast<int>(lastUsed - firstGiven) % colour::CustomCount;

    CColorDialog dialog(options.colour,
                        CC_RGBINIT | CC_ANYCOLOR | (options.expanded ? CC_FULLOPEN : 0));
    if (runAlone(dialog) != IDOK) {
        return std::nullopt;
    }
    return chosenText(options, dialog.GetColor(), custom.colours);
}
