// Pixels read back from the screen, as 0xRRGGBB values.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xt/geometry.h"

namespace xt {

using Rgb = std::uint32_t;

// "0xRRGGBB".
[[nodiscard]] std::string toHex(Rgb colour);

// The first pixel that broke an expectation, for a failure message that says where.
struct Mismatch
{
    Point at;
    Rgb actual = 0;
    Rgb expected = 0;
};
std::ostream& operator<<(std::ostream& os, const Mismatch& m);

class Image
{
public:
    Image() = default;
    Image(int width, int height, std::vector<Rgb> pixels);

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] Rect bounds() const { return {0, 0, m_width, m_height}; }

    // Coordinates are the image's own, (0,0) being the top-left of what was grabbed; throws
    // std::out_of_range outside it.
    [[nodiscard]] Rgb pixel(int x, int y) const;
    [[nodiscard]] Rgb pixel(Point p) const { return pixel(p.x, p.y); }

    // The first pixel, row by row, of `area` (clipped to the image) that is not `expected`,
    // skipping those inside `except`.
    [[nodiscard]] std::optional<Mismatch> firstMismatch(
        const Rect& area, Rgb expected, const std::optional<Rect>& except = {}) const;
    [[nodiscard]] std::optional<Mismatch> firstMismatch(
        Rgb expected, const std::optional<Rect>& except = {}) const
    {
        return firstMismatch(bounds(), expected, except);
    }

    // Whether every pixel has the same colour: an empty image is.
    [[nodiscard]] bool uniform() const;
    // The smallest rectangle holding every pixel that is not `background`; nullopt if none is.
    [[nodiscard]] std::optional<Rect> boundsOfAllBut(Rgb background) const;

    [[nodiscard]] Image cropped(const Rect& area) const;

    // Binary PPM (P6): readable by every image viewer and needing no library to write.
    void savePpm(const std::filesystem::path& file) const;
    // The same format back, as grim writes it; throws Error on anything else.
    [[nodiscard]] static Image fromPpm(std::string_view bytes);

    friend bool operator==(const Image&, const Image&) = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Rgb> m_pixels;
};

}  // namespace xt
