// Each lane's Desktop, made by makeDesktop().
#pragma once

#include <memory>

#include "xt/desktop.h"

namespace xt::detail {

[[nodiscard]] std::unique_ptr<Desktop> makeX11Desktop();
[[nodiscard]] std::unique_ptr<Desktop> makeWaylandDesktop();

}  // namespace xt::detail
