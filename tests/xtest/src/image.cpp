/*
 * Holds a picture as one row-major vector of colours, compares and measures its pixels, and reads
 * or writes it as binary PPM. The constructor ties the pixel count to the size, and the bounds
 * check in pixel() relies on that to index the vector. Methods that take an area clip it to the
 * image first, so parts outside are ignored instead of throwing.
 */
#include "xt/image.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <functional>
#include <ostream>
#include <stdexcept>

#include "xt/wait.h"

namespace xt {

std::string toHex(Rgb colour)
{
    char text[9];
    // The mask limits the number to six digits, so "0x", the digits and the closing null fill the
    // nine bytes exactly; 0xFF00 prints as 0x00FF00.
    std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(colour & 0xFFFFFFU));
    return text;
}

std::ostream& operator<<(std::ostream& os, const Mismatch& m)
{
    return os << "pixel " << m.at << " is " << toHex(m.actual) << ", not " << toHex(m.expected);
}

Image::Image(int width, int height, std::vector<Rgb> pixels)
    : m_width(width), m_height(height), m_pixels(std::move(pixels))
{
    // Tests m_pixels because the parameter has already been moved from. Negative sizes are refused
    // first, as the cast would turn them into huge counts.
    if (width < 0 || height < 0 || m_pixels.size() != static_cast<size_t>(width) * height) {
        throw std::invalid_argument("xt::Image: pixel count does not match the size");
    }
}

Rgb Image::pixel(int x, int y) const
{
    // Without this check an x equal to the width would silently read the next row. At width 5,
    // (3,2) is element 2 * 5 + 3 = 13.
    if (!bounds().contains(Point{x, y})) {
        throw std::out_of_range("xt::Image: pixel (" + std::to_string(x) + "," + std::to_string(y) +
                                ") outside " + toString(bounds()));
    }
    return m_pixels[static_cast<size_t>(y) * m_width + x];
}

// Scans row by row, so the result is the topmost mismatch and the leftmost in its row. An area
// with no pixel inside the image gives nullopt, just as a full match does.
std::optional<Mismatch> Image::firstMismatch(const Rect& area, Rgb expected,
                                             const std::optional<Rect>& except) const
{
    const Rect r = area.intersected(bounds());
    for (int y = r.y; y < r.bottom(); ++y) {
        for (int x = r.x; x < r.right(); ++x) {
            if (except && except->contains(Point{x, y})) {
                continue;
            }
            const Rgb actual = pixel(x, y);
            if (actual != expected) {
                return Mismatch{{x, y}, actual, expected};
            }
        }
    }
    return std::nullopt;
}

bool Image::uniform() const
{
    // Looks for the first neighbouring pair that differs; an image of no pixels or one pixel has
    // none and counts as uniform.
    return std::adjacent_find(m_pixels.begin(), m_pixels.end(), std::not_equal_to<>()) ==
           m_pixels.end();
}

std::optional<Rect> Image::boundsOfAllBut(Rgb background) const
{
    // The edges start inside out, so the first differing pixel sets all four and left stays at or
    // above right if there is none. Right and bottom are exclusive: a lone pixel at (3,4) gives
    // edges 3, 4, 4, 5.
    int left = m_width;
    int top = m_height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (pixel(x, y) != background) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    if (left >= right) {
        return std::nullopt;
    }
    return Rect::fromEdges(left, top, right, bottom);
}

Image Image::cropped(const Rect& area) const
{
    const Rect r = area.intersected(bounds());
    std::vector<Rgb> pixels;
    // Clamped at zero, since a negative size would become a huge number in the cast.
    pixels.reserve(static_cast<size_t>(std::max(r.width, 0)) * std::max(r.height, 0));
    for (int y = r.y; y < r.bottom(); ++y) {
        for (int x = r.x; x < r.right(); ++x) {
            pixels.push_back(pixel(x, y));
        }
    }
    return {std::max(r.width, 0), std::max(r.height, 0), std::move(pixels)};
}

void Image::savePpm(const std::filesystem::path& file) const
{
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << m_width << ' ' << m_height << "\n255\n";
    for (const Rgb p : m_pixels) {
        const char rgb[] = {static_cast<char>((p >> 16U) & 0xFFU),
                            static_cast<char>((p >> 8U) & 0xFFU), static_cast<char>(p & 0xFFU)};
        out.write(rgb, sizeof rgb);
    }
    // A failed open leaves the stream in a failed state and the writes do nothing, so this one
    // test catches open and write errors alike.
    if (!out.flush()) {
        throw Error("cannot write " + file.string());
    }
}

Image Image::fromPpm(std::string_view bytes)
{
    // "P6", width, height and the largest value, each after white space, then one more white
    // space character and the pixels.
    std::size_t at = 0;
    // Skips white space, then takes everything up to the next, leaving `at` on that character. At
    // the end of the input it returns an empty field.
    const auto field = [&]() -> std::string_view {
        while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at])) != 0) {
            ++at;
        }
        const std::size_t start = at;
        while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at])) == 0) {
            ++at;
        }
        return bytes.substr(start, at - start);
    };
    const auto number = [&] {
        const std::string_view f = field();
        int n = -1;
        const auto [end, ec] = std::from_chars(f.data(), f.data() + f.size(), n);
        // The whole field must be digits that fit an int: "25x" and an empty field both give -1,
        // which the size test below refuses.
        return ec == std::errc() && end == f.data() + f.size() ? n : -1;
    };
    if (field() != "P6") {
        throw Error("not a binary PPM image");
    }
    const int width = number();
    const int height = number();
    const int maxValue = number();
    // Steps over exactly one character, as pixel bytes may themselves look like white space. If
    // the header ends the input, `at` is now one past the size, hence the min() below to keep the
    // subtraction from wrapping.
    ++at;
    if (width < 0 || height < 0 || maxValue != 255 ||
        bytes.size() - std::min(at, bytes.size()) !=
            static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
        throw Error("a PPM image that is not 8-bit RGB of the size it states");
    }
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::size_t i = at; i + 2 < bytes.size(); i += 3) {
        // Through unsigned char first, because a plain char may be signed and a byte of 0x80 or
        // more would set the higher bits. Bytes 12 34 56 (hex) give 0x123456.
        pixels.push_back(static_cast<Rgb>(static_cast<unsigned char>(bytes[i])) << 16U |
                         static_cast<Rgb>(static_cast<unsigned char>(bytes[i + 1])) << 8U |
                         static_cast<unsigned char>(bytes[i + 2]));
    }
    return {width, height, std::move(pixels)};
}

}  // namespace xt
