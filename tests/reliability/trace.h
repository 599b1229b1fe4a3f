// Reads what `strace -f -e trace=%file,%network,%process -o FILE` recorded of a process tree
// and finds what a program that keeps nothing and talks only to its display and its session bus
// must not do. strace prints text meant for people; nothing parses it back, hence this.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace rel {

struct Syscall
{
    int pid = 0;
    std::string name;
    std::string args;    // as printed, without the parentheses
    std::string result;  // "3", "-1 ENOENT (No such file or directory)", "?"...
    std::string line;    // the whole call, for messages

    [[nodiscard]] bool failed() const { return result.starts_with("-1"); }
};

// Every completed call of the log; a call split by another thread's ("<unfinished ...>" and
// "<... resumed>") is put back together.
[[nodiscard]] std::vector<Syscall> parseTrace(const std::string& text);
[[nodiscard]] std::vector<Syscall> readTrace(const std::filesystem::path& file);

struct TraceRules
{
    // AF_UNIX addresses the process may connect to, as strace prints them: "/path", or
    // "@/path" for an abstract socket.
    std::set<std::string> sockets;
};

// One line per thing the process tree did that it must not: wrote, created, renamed or removed
// a file, opened a socket other than a local one, connected anywhere but `rules.sockets`,
// listened, started another process or program. Empty when the run was clean.
[[nodiscard]] std::vector<std::string> forbiddenCalls(const std::vector<Syscall>& calls,
                                                      const TraceRules& rules);

}  // namespace rel
