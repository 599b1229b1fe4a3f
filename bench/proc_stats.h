// What the kernel tells about a running process, read from /proc the way `top` and `ps` do.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>

namespace bench {

// Kibibytes; nullopt once the process is gone.
[[nodiscard]] std::optional<long> peakResidentKib(pid_t pid);     // VmHWM
[[nodiscard]] std::optional<long> proportionalSetKib(pid_t pid);  // Pss of smaps_rollup
// utime + stime of the whole process, in milliseconds (the kernel counts in clock ticks).
[[nodiscard]] std::optional<double> cpuTimeMs(pid_t pid);

// Voluntary and involuntary context switches of each thread, by thread id: every time a thread
// stops running, for a wait or because it was preempted, counts.
using ThreadSwitches = std::map<pid_t, long>;
[[nodiscard]] ThreadSwitches contextSwitches(pid_t pid);
// The switches between two readings; a thread that started in between counts from zero.
[[nodiscard]] long switchesBetween(const ThreadSwitches& before, const ThreadSwitches& after);

}  // namespace bench
