// What the kernel tells about a running process, read from /proc.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace rel {

// The names (comm) of the process's threads, the main thread's first.
[[nodiscard]] std::vector<std::string> threadNames(pid_t pid);
// VmRSS of a process, in kB.
[[nodiscard]] long residentKb(pid_t pid);
// The pid of this process's child running `command` (its comm), if there is exactly one.
[[nodiscard]] std::optional<pid_t> onlyChild(const std::string& command);

}  // namespace rel
