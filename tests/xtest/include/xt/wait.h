// Everything in the test bed that waits has a deadline; a missed deadline is an Error (from the
// library's own waits) or a false result (from waitUntil), never a hang.
#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>

namespace xt {

using Duration = std::chrono::milliseconds;

// Long enough for a loaded machine running tests in parallel, short enough to fail a run soon.
inline constexpr Duration defaultTimeout{5000};

class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Polls `condition` every `interval` until it holds or `timeout` has passed; the result is the
// condition's last value, so a condition that comes true at the deadline still counts.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             Duration timeout = defaultTimeout, Duration interval = Duration{10});

}  // namespace xt
