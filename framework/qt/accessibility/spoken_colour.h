#pragma once

#include <QString>

#include "fw/types.h"

namespace fw {

// The colour as a screen reader says it, in the application's language.
[[nodiscard]] QString spokenColour(COLORREF colour);

}  // namespace fw
