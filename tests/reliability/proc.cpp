/*
 * Reads thread names, resident memory and child processes from the text files Linux keeps under
 * /proc. Each function takes a fresh reading and shares no state with the others. Processes and
 * threads can end during a scan, so the two directory walks skip entries whose file gives no
 * usable line, while the memory reading throws.
 */
#include "proc.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace rel {

std::vector<std::string> threadNames(pid_t pid)
{
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::vector<std::pair<long, std::string>> found;
    for (const auto& entry : fs::directory_iterator(tasks)) {
        std::ifstream comm(entry.path() / "comm");
        std::string name;
        if (std::getline(comm, name)) {
            found.emplace_back(std::stol(entry.path().filename().string()), name);
        }
    }
    // The main thread's id is the process's.
    std::sort(found.begin(), found.end(), [pid](const auto& a, const auto& b) {
        // When just one of the two is the main thread it goes first; otherwise the lower id does.
        // For pid 90, ids 100, 90, 95 become 90, 95, 100.
        return (a.first == pid) != (b.first == pid) ? a.first == pid : a.first < b.first;
    });
    std::vector<std::string> names;
    names.reserve(found.size());
    for (auto& [tid, name] : found) {
        names.push_back(std::move(name));
    }
    return names;
}

long residentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) {
            // Skips the six characters of the label; stol passes over the blanks and stops before
            // the unit, so "VmRSS:  5120 kB" gives 5120.
            return std::stol(line.substr(6));
        }
    }
    throw std::runtime_error("no VmRSS for process " + std::to_string(pid));
}

std::optional<pid_t> onlyChild(const std::string& command)
{
    const pid_t self = ::getpid();
    std::vector<pid_t> matches;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        // "pid (comm) state ppid ...": comm may hold spaces, so parse from its closing paren.
        std::ifstream stat(entry.path() / "stat");
        std::string text;
        std::getline(stat, text);
        const auto open = text.find('(');
        const auto close = text.rfind(')');
        // A process that ended since the listing leaves the text empty and is skipped here.
        if (open == std::string::npos || close == std::string::npos) {
            continue;
        }
        std::istringstream rest(text.substr(close + 1));
        char state = 0;
        pid_t parent = 0;
        rest >> state >> parent;
        // The kernel cuts comm to 15 characters, so a longer command never matches.
        if (parent == self && text.substr(open + 1, close - open - 1) == command) {
            matches.push_back(static_cast<pid_t>(std::stol(name)));
        }
    }
    if (matches.size() != 1) {
        return std::nullopt;
    }
    return matches.front();
}

}  // namespace rel
