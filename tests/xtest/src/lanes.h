// Each lane's Desktop, made by makeDesktop().
#pragma once

#include <memory>

#include "xt/desktop.h"
#include "xt/sway_session.h"

namespace xt::detail {

[[nodiscard]] std::unique_ptr<Desktop> makeX11Desktop();
[[nodiscard]] std::unique_ptr<Desktop> makeKWinDesktop();
[[nodiscard]] std::unique_ptr<Desktop> makeGnomeDesktop();
[[nodiscard]] std::unique_ptr<Desktop> makeWaylandDesktop(const SwayScreen& screen,
                                                          SwayActivation activation);

}  // namespace xt::detail
