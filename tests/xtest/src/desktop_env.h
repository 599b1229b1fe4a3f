// What the bed's desktops share in setting up: an environment free of the caller's desktop,
// private HOME and XDG directories, a session bus, and the files the programs left there.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "xt/process.h"

namespace xt::detail {

inline constexpr Duration startTimeout{15000};

// This process's environment less anything naming another desktop and the toolkit's settings.
[[nodiscard]] Environment desktopFreeEnvironment();

// HOME and the XDG base directories under `base`, created empty; `created`, if given, gets
// their paths.
[[nodiscard]] Environment privateDirs(const std::filesystem::path& base,
                                      std::vector<std::filesystem::path>* created);

// The first line a daemon writes on stdout, once it has; throws Error with its stderr if it
// ends or stays silent.
[[nodiscard]] std::string firstLine(Process& p, const char* what);

// Starts a session bus listening on `socket`, adds it to `daemons` and returns its address.
[[nodiscard]] std::string startSessionBus(std::vector<Process>& daemons, const Environment& env,
                                          const std::filesystem::path& socket,
                                          const std::filesystem::path& workingDirectory);

// Every file and directory below `dirs`, sorted.
[[nodiscard]] std::vector<std::filesystem::path> filesUnder(
    const std::vector<std::filesystem::path>& dirs);

}  // namespace xt::detail
