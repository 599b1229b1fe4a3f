#pragma once

#include <QColor>

#include "fw/types.h"

namespace fw {

// The top byte of the colour is ignored.
[[nodiscard]] QColor toQColor(COLORREF colour);

}  // namespace fw
