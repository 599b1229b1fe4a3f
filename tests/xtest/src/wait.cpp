/*
 * Polls a condition on the calling thread until it holds or a steady-clock deadline passes,
 * testing once more after the deadline.
 */
#include "xt/wait.h"

#include <thread>

namespace xt {

bool waitUntil(const std::function<bool()>& condition, Duration timeout, Duration interval)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return condition();
        }
        std::this_thread::sleep_for(interval);
    }
    return true;
}

}  // namespace xt
