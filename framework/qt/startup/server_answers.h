// Whether the servers a run talks to answer. A server stopped with SIGSTOP, or a socket bound by
// a program that never answers, takes connections as a live one does, and the toolkit and the
// bus library then wait for its first word with no deadline.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace fw {

// Long enough for a server on a loaded machine, short enough for a user waiting for a window.
inline constexpr std::chrono::milliseconds AnswerDeadline{3000};

// Each is nullopt where the server is not a local one, its socket is not there or the connection
// is refused: the library that connects later says so itself, at once.
[[nodiscard]] std::optional<bool> sessionBusAnswers(const std::string& address);
[[nodiscard]] std::optional<bool> x11ServerAnswers(const std::string& display);
[[nodiscard]] std::optional<bool> waylandCompositorAnswers(const std::string& display);

}  // namespace fw
