// A colour given as three fractions of full intensity, the way desktop services hand them out.
#pragma once

#include <optional>

#include "fw/types.h"

namespace fw::colour {

// Each fraction must lie in [0, 1] (NaN does not); each maps to the nearest of 0..255, halves
// rounding up. Anything else is refused as a whole.
[[nodiscard]] std::optional<COLORREF> fromFractions(double red, double green, double blue) noexcept;

}  // namespace fw::colour
