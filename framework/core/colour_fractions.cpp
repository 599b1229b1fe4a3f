#include "fw/colour_fractions.h"

#include <array>
#include <cmath>

namespace fw::colour {

std::optional<COLORREF> fromFractions(double red, double green, double blue) noexcept
{
    std::array<BYTE, 3> bytes{};
    const std::array<double, 3> fractions{red, green, blue};
    for (std::size_t i = 0; i < fractions.size(); ++i) {
        const double f = fractions[i];
        // Written so that NaN, which compares false with everything, is refused too.
        if (!(f >= 0.0 && f <= 1.0)) {
            return std::nullopt;
        }
        bytes[i] = static_cast<BYTE>(std::lround(f * 255.0));
    }
    return RGB(bytes[0], bytes[1], bytes[2]);
}

}  // namespace fw::colour
