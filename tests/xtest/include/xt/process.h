// A child process with its output captured, in a process group of its own so that whatever it
// starts goes with it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "xt/wait.h"

namespace xt {

using Environment = std::map<std::string, std::string>;

// The environment of this process, as a value to edit and hand to a child.
[[nodiscard]] Environment currentEnvironment();

struct ExitStatus
{
    enum class Kind
    {
        Exited,
        Signalled
    };
    Kind kind = Kind::Exited;
    int value = 0;  // the exit code, or the signal's number

    [[nodiscard]] bool exitedWith(int code) const { return kind == Kind::Exited && value == code; }
    [[nodiscard]] bool signalled() const { return kind == Kind::Signalled; }
    friend bool operator==(const ExitStatus&, const ExitStatus&) = default;
};

[[nodiscard]] constexpr ExitStatus exited(int code)
{
    return {ExitStatus::Kind::Exited, code};
}
[[nodiscard]] constexpr ExitStatus killedBy(int signal)
{
    return {ExitStatus::Kind::Signalled, signal};
}

// "exit code 2", "signal 11 (Segmentation fault)".
std::ostream& operator<<(std::ostream& os, const ExitStatus& s);

class Process
{
public:
    // Starts `program` (looked up in PATH unless it holds a slash) with exactly `env`, stdin
    // from /dev/null, stdout and stderr captured. Throws Error if it cannot be started.
    Process(const std::string& program, const std::vector<std::string>& args,
            const Environment& env, const std::filesystem::path& workingDirectory = {});
    // Kills the process group if the child still runs, and reaps the child.
    ~Process();
    Process(Process&&) noexcept;
    Process& operator=(Process&&) noexcept;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    [[nodiscard]] pid_t pid() const;
    [[nodiscard]] const std::string& program() const;

    // The exit status once the child has ended, or nullopt if it still runs after `timeout`.
    std::optional<ExitStatus> waitExit(Duration timeout);
    [[nodiscard]] bool running();

    // Sends `signal` to the whole process group.
    void kill(int signal);
    // SIGTERM, then SIGKILL if the child has not ended within `grace`; the status it ended with.
    ExitStatus terminate(Duration grace = Duration{2000});

    // Everything the child wrote so far.
    [[nodiscard]] const std::string& out();
    [[nodiscard]] const std::string& err();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Splits captured output into its lines, without the line ends; a last unterminated line counts.
[[nodiscard]] std::vector<std::string> lines(const std::string& text);

}  // namespace xt
