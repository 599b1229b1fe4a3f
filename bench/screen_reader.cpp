/*
 * Copies a rectangle of the X root window into memory and answers questions about the copied
 * pixels. The constructor checks the channel masks and takes a one-pixel probe, so an unsuitable
 * screen throws before polling starts. Each later grab is one XGetImage request followed by row
 * copies. The queries on Pixels work on the copy alone and need no display.
 */
#include "screen_reader.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace bench {

bool Pixels::all(std::uint32_t colour, const xt::Rect& except) const
{
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            if (at(x, y) != colour && !except.contains(xt::Point{x, y})) {
                return false;
            }
        }
    }
    return true;
}

bool Pixels::uniform() const
{
    // Looks for two neighbouring values that differ; finding none means they are all equal. An
    // empty or one-pixel area counts as uniform.
    return std::adjacent_find(values.begin(), values.end(), std::not_equal_to<>()) == values.end();
}

xt::Rect Pixels::boundsOfAllBut(std::uint32_t colour) const
{
    // The edges start inverted and right and bottom are exclusive, so a single hit at (3, 2) gives
    // 3, 2, 4, 3. With no hit, right stays 0 and the final test returns the empty rectangle.
    int left = area.width;
    int top = area.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            if (at(x, y) != colour) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    return left < right ? xt::Rect::fromEdges(left, top, right, bottom) : xt::Rect{};
}

ScreenReader::ScreenReader(const xt::Display& display)
    : m_display(display), m_screen(display.screenRect())
{
    ::Display* dpy = display.raw();
    const Visual* visual = DefaultVisual(dpy, DefaultScreen(dpy));
    const Pixels probe = grab({0, 0, 1, 1});  // checks the image format
    if (visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 || visual->blue_mask != 0xFF ||
        probe.values.size() != 1) {
        throw xt::Error("the screen is not 24-bit TrueColor");
    }
}

Pixels ScreenReader::grab(const xt::Rect& area) const
{
    // Clipping comes first because XGetImage fails with BadMatch when the rectangle reaches
    // outside the root window.
    Pixels result{area.intersected(m_screen), {}};
    if (result.area.empty()) {
        // Every off-screen grab gets the same default area, so two of them compare equal.
        result.area = {};
        return result;
    }
    ::Display* dpy = m_display.raw();
    const auto destroy = [](XImage* image) { XDestroyImage(image); };  // a macro
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(dpy, DefaultRootWindow(dpy), result.area.x, result.area.y,
                  static_cast<unsigned>(result.area.width),
                  static_cast<unsigned>(result.area.height), AllPlanes, ZPixmap),
        destroy);
    if (!image || image->bits_per_pixel != 32 || image->byte_order != LSBFirst) {
        throw xt::Error("cannot read the screen at " + xt::toString(result.area));
    }
    const auto width = static_cast<std::size_t>(result.area.width);
    result.values.resize(width * static_cast<std::size_t>(result.area.height));
    for (int y = 0; y < result.area.height; ++y) {
        // Rows are copied one at a time because bytes_per_line may be larger than width * 4.
        std::uint32_t* row = result.values.data() + static_cast<std::size_t>(y) * width;
        std::memcpy(row, image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line,
                    width * sizeof(std::uint32_t));
        for (std::size_t x = 0; x < width; ++x) {
            row[x] &= 0xFFFFFFU;  // the padding byte is not a colour
        }
    }
    return result;
}

}  // namespace bench
