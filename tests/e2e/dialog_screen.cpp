#include "dialog_screen.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <utility>

#include "fw/colour_model.h"

namespace e2e {

namespace {

// Rectangles of one colour at least 4x4, each framed by a ring of a single other colour.
std::vector<xt::Rect> framedBoxes(const xt::Image& image)
{
    std::vector<xt::Rect> boxes;
    for (int y = 1; y + 1 < image.height(); ++y) {
        for (int x = 1; x + 1 < image.width(); ++x) {
            const xt::Rgb ring = image.pixel(x - 1, y - 1);
            const xt::Rgb fill = image.pixel(x, y);
            if (fill == ring || image.pixel(x - 1, y) != ring || image.pixel(x, y - 1) != ring) {
                continue;
            }
            int width = 1;
            while (x + width + 1 < image.width() && image.pixel(x + width, y) == fill) {
                ++width;
            }
            int height = 1;
            while (y + height + 1 < image.height() && image.pixel(x, y + height) == fill) {
                ++height;
            }
            const xt::Rect box{x, y, width, height};
            if (width >= 4 && height >= 4 && !image.firstMismatch(box, fill) &&
                !image.firstMismatch({x - 1, y - 1, width + 2, height + 2}, ring, box)) {
                boxes.push_back(box);
            }
        }
    }
    return boxes;
}

}  // namespace

xt::Rgb basicColour(int index)
{
    return rgbOf(fw::colour::basicColours().at(static_cast<std::size_t>(index)));
}

int basicIndexOf(xt::Rgb colour)
{
    const auto& all = fw::colour::basicColours();
    const auto* found =
        std::find_if(all.begin(), all.end(), [&](COLORREF c) { return rgbOf(c) == colour; });
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

// The 64 swatches of a dialog whose client area is `image`, taken at `origin`: the most common
// size of framed box, 6 rows of 8 basic ones above 2 rows of 8 custom ones.
std::optional<Swatches> findSwatches(const xt::Image& image, xt::Point origin, std::string& why)
{
    constexpr int total = fw::colour::BasicCount + fw::colour::CustomCount;
    std::map<std::pair<int, int>, std::vector<xt::Rect>> bySize;
    for (const xt::Rect& box : framedBoxes(image)) {
        bySize[{box.width, box.height}].push_back(box);
    }
    const auto most = std::max_element(
        bySize.begin(), bySize.end(),
        [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    if (most == bySize.end() || most->second.size() != total) {
        why = "found " + std::to_string(most == bySize.end() ? 0 : most->second.size()) +
              " swatches of one size, not " + std::to_string(total);
        return std::nullopt;
    }
    std::vector<xt::Rect> boxes = most->second;
    std::sort(boxes.begin(), boxes.end(), [](const xt::Rect& a, const xt::Rect& b) {
        return std::pair(a.y, a.x) < std::pair(b.y, b.x);
    });
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::size_t rowStart = i - i % fw::colour::BasicColumns;
        if (boxes[i].y != boxes[rowStart].y) {
            why =
                "the swatches do not stand in rows of " + std::to_string(fw::colour::BasicColumns);
            return std::nullopt;
        }
    }
    Swatches s;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        (i < fw::colour::BasicCount ? s.basic : s.custom)
            .push_back(boxes[i].translated(origin.x, origin.y));
    }
    return s;
}

xt::Rect bounding(const std::vector<xt::Rect>& rects)
{
    xt::Rect r = rects.front();
    for (const xt::Rect& o : rects) {
        r = xt::Rect::fromEdges(std::min(r.x, o.x), std::min(r.y, o.y),
                                std::max(r.right(), o.right()), std::max(r.bottom(), o.bottom()));
    }
    return r;
}

// Every pixel of the image is `colour`; a complaint starts with `where`.
ImageCheck filledWith(xt::Rgb colour, std::string where)
{
    return [colour, where = std::move(where)](const xt::Image& image) {
        std::optional<std::string> complaint;
        if (const auto m = image.firstMismatch(colour)) {
            std::ostringstream os;
            os << where << *m;
            complaint = os.str();
        }
        return complaint;
    };
}

Swatches waitForSwatches(const xt::Desktop& desktop, xt::WindowId dialog, const std::string& what)
{
    Swatches swatches;
    std::string why = "it is not the active window";
    const bool shown = desktop.waitUntil([&] {
        if (!desktop.mapped(dialog) || desktop.activeWindow() != dialog) {
            return false;
        }
        const xt::Rect area = desktop.clientRect(dialog);
        const xt::Image image = desktop.grab(area);
        // Grown, the window shows what was behind it until the dialog paints it in one go.
        const xt::Rgb background = image.pixel(0, 0);
        const int w = image.width();
        const int h = image.height();
        if (image.firstMismatch({0, h - 1, w, 1}, background) ||
            image.firstMismatch({w - 1, 0, 1, h}, background)) {
            why = "it is not painted to its edges";
            return false;
        }
        const auto found = findSwatches(image, area.topLeft(), why);
        if (found) {
            swatches = *found;
        }
        return found.has_value();
    });
    if (!shown) {
        throw xt::Error(what + ": " + why);
    }
    return swatches;
}

xt::Point dialogButton(const xt::Desktop& desktop, xt::WindowId dialog, const Swatches& swatches,
                       int quarter)
{
    // Going up from the bottom edge, the first pixel off the background is a button's lower edge.
    const xt::Rect area = desktop.clientRect(dialog);
    const xt::Image image = desktop.grab(area);
    const xt::Rect grid = bounding(swatches.basic);
    const int x = grid.x + grid.width * quarter / 4 - area.x;
    const xt::Rgb background = image.pixel(0, image.height() - 1);
    int bottom = image.height() - 1;
    while (bottom > 0 && image.pixel(x, bottom) == background) {
        --bottom;
    }
    const xt::Rgb edge = image.pixel(x, bottom);
    int top = bottom - 1;
    while (top > 0 && image.pixel(x, top) != edge) {
        --top;
    }
    if (bottom - top < 10) {
        throw xt::Error("no button found in the dialog's bottom row");
    }
    return {area.x + x, area.y + (top + bottom) / 2};
}

std::vector<int> selectedIn(const xt::Desktop& desktop, xt::WindowId dialog,
                            const std::vector<xt::Rect>& grid)
{
    // A selected swatch stands on the selection's colour, the others on the dialog's background.
    const xt::Rect area = desktop.clientRect(dialog);
    const xt::Image image = desktop.grab(area);
    const xt::Rgb background = image.pixel(0, 0);
    std::vector<int> selected;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        if (image.pixel(grid[i].x - 3 - area.x, grid[i].centre().y - area.y) != background) {
            selected.push_back(static_cast<int>(i));
        }
    }
    return selected;
}

void pickSwatch(const xt::Desktop& desktop, xt::WindowId dialog, const std::vector<xt::Rect>& grid,
                int index)
{
    desktop.click(grid.at(static_cast<std::size_t>(index)).centre());
    std::vector<int> selected;
    if (!desktop.waitUntil([&] {
            selected = selectedIn(desktop, dialog, grid);
            return desktop.activeWindow() == dialog && selected == std::vector<int>{index};
        })) {
        std::ostringstream os;
        os << "swatch " << index << " was not selected by its click; selected:";
        for (const int i : selected) {
            os << " " << i;
        }
        os << (desktop.activeWindow() == dialog ? "" : "; the dialog is not active");
        throw xt::Error(os.str());
    }
}

testing::AssertionResult swatchShows(const xt::Desktop& desktop, const xt::Rect& swatch,
                                     xt::Rgb colour)
{
    return screenShows(desktop, swatch, filledWith(colour, "the swatch's "));
}

}  // namespace e2e
