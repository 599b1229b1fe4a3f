// Loaded into the program for a leak check: one block allocated as the library loads and never
// freed, so a run checked for leaks has one to report.
#include <cstdlib>

namespace {

// The leak is the point.
// NOLINTBEGIN(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory,clang-analyzer-unix.Malloc)
[[gnu::noinline]] void leak()
{
    void* volatile lost = std::malloc(4096);
    static_cast<void>(lost);
}
// NOLINTEND(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory,clang-analyzer-unix.Malloc)

[[gnu::constructor]] void onLoad()
{
    leak();
}

}  // namespace
