/*
 * Reads a process's memory, CPU time and context switches from /proc. Memory and switches share
 * one "key: value" lookup, while CPU time is cut out of the single line of stat. A file that
 * cannot be opened reads as one without lines, so its value is simply absent.
 */
#include "proc_stats.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace bench {

namespace {

std::string procPath(pid_t pid, const char* file)
{
    return "/proc/" + std::to_string(pid) + "/" + file;
}

// The number after "key:" in a file of "key: value unit" lines.
std::optional<long> field(const std::string& path, const std::string& key)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // The colon must follow the key at once, or "Pss" would also match "Pss_Anon:".
        if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == ':') {
            return std::stol(line.substr(key.size() + 1));
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<long> peakResidentKib(pid_t pid)
{
    return field(procPath(pid, "status"), "VmHWM");
}

std::optional<long> proportionalSetKib(pid_t pid)
{
    return field(procPath(pid, "smaps_rollup"), "Pss");
}

std::optional<double> cpuTimeMs(pid_t pid)
{
    std::ifstream in(procPath(pid, "stat"));
    std::string stat;
    if (!std::getline(in, stat)) {
        return std::nullopt;
    }
    // The command name in parentheses may hold spaces; the fields after it do not.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) {
        return std::nullopt;
    }
    // Two characters on, past the parenthesis and the blank, field 3 begins.
    std::istringstream rest(stat.substr(close + 2));
    std::string skipped;
    // Fields 3..13, then utime (14) and stime (15).
    for (int i = 3; i <= 13; ++i) {
        rest >> skipped;
    }
    long utime = 0;
    long stime = 0;
    if (!(rest >> utime >> stime)) {
        return std::nullopt;
    }
    // At 100 ticks per second, 250 ticks are 2500 ms.
    return static_cast<double>(utime + stime) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

ThreadSwitches contextSwitches(pid_t pid)
{
    ThreadSwitches result;
    std::error_code error;
    // With the error code, a process already gone gives an empty range instead of an exception.
    for (const auto& task : std::filesystem::directory_iterator(procPath(pid, "task"), error)) {
        const std::string status = (task.path() / "status").string();
        const auto voluntary = field(status, "voluntary_ctxt_switches");
        const auto involuntary = field(status, "nonvoluntary_ctxt_switches");
        // A thread that ended after the listing has no readable status and is left out.
        if (voluntary && involuntary) {
            result[static_cast<pid_t>(std::stol(task.path().filename().string()))] =
                *voluntary + *involuntary;
        }
    }
    return result;
}

long switchesBetween(const ThreadSwitches& before, const ThreadSwitches& after)
{
    long total = 0;
    // Threads missing from the second reading add nothing: {10: 5, 11: 7} to {10: 9, 12: 3} gives
    // 4 + 3 = 7.
    for (const auto& [tid, count] : after) {
        const auto it = before.find(tid);
        total += count - (it != before.end() ? it->second : 0);
    }
    return total;
}

}  // namespace bench
