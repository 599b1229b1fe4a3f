#include "accessibility/settable_value.h"

#include <algorithm>
#include <cmath>

namespace fw {

std::optional<int> settableValue(const QVariant& value, int max)
{
    bool ok = false;
    const double wanted = value.toDouble(&ok);
    if (!ok || !std::isfinite(wanted)) {
        return std::nullopt;
    }
    return static_cast<int>(std::clamp(std::round(wanted), 0.0, static_cast<double>(max)));
}

}  // namespace fw
