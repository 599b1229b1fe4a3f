// The colour dialog as the screen shows it, however it was opened: its swatches found by their
// pixels, its OK and Cancel buttons, which swatch is selected, and clicks that pick one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fw/types.h"
#include "support.h"
#include "xt/desktop.h"
#include "xt/image.h"

namespace e2e {

[[nodiscard]] constexpr xt::Rgb rgbOf(COLORREF c)
{
    return static_cast<xt::Rgb>(GetRValue(c)) << 16U | static_cast<xt::Rgb>(GetGValue(c)) << 8U |
           GetBValue(c);
}
[[nodiscard]] xt::Rgb basicColour(int index);
// -1 for a colour that is no basic one.
[[nodiscard]] int basicIndexOf(xt::Rgb colour);

// The swatches as the dialog draws them: a rectangle of the colour inside a one-pixel frame of
// one other colour. They are found by their pixels, as the eye finds them, so that the tests
// rely on nothing of the layout but the order of the two grids.
struct Swatches
{
    std::vector<xt::Rect> basic;  // interiors in root coordinates, row by row
    std::vector<xt::Rect> custom;
};

// The 64 swatches of a dialog whose client area is `image`, taken at `origin`.
[[nodiscard]] std::optional<Swatches> findSwatches(const xt::Image& image, xt::Point origin,
                                                   std::string& why);
[[nodiscard]] xt::Rect bounding(const std::vector<xt::Rect>& rects);
// Every pixel of the image is `colour`; a complaint starts with `where`.
[[nodiscard]] ImageCheck filledWith(xt::Rgb colour, std::string where);

// Waits until the dialog has the focus and is painted to its edges with its swatches; throws
// xt::Error starting with `what` when it does not come to that.
[[nodiscard]] Swatches waitForSwatches(const xt::Desktop& desktop, xt::WindowId dialog,
                                       const std::string& what);
// OK (quarter 1) or Cancel (quarter 3): they share the bottom row of the swatches' column.
[[nodiscard]] xt::Point dialogButton(const xt::Desktop& desktop, xt::WindowId dialog,
                                     const Swatches& swatches, int quarter);
// The indexes of the swatches of `grid` that stand on the selection's colour.
[[nodiscard]] std::vector<int> selectedIn(const xt::Desktop& desktop, xt::WindowId dialog,
                                          const std::vector<xt::Rect>& grid);
// Clicks a swatch and waits until the dialog shows it selected and has the keyboard.
void pickSwatch(const xt::Desktop& desktop, xt::WindowId dialog, const std::vector<xt::Rect>& grid,
                int index);
[[nodiscard]] testing::AssertionResult swatchShows(const xt::Desktop& desktop,
                                                   const xt::Rect& swatch, xt::Rgb colour);

}  // namespace e2e
