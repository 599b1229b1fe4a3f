// Loaded into the program for a leak check: one block allocated as the library loads and never
// freed, so a run checked for leaks has one to report.
#include <cstdlib>

namespace {

[[gnu::noinline]] void leak()
{
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): the leak is the point
    void* volatile lost = std::malloc(4096);
    static_cast<void>(lost);
}

[[gnu::constructor]] void onLoad()
{
    leak();
}

}  // namespace
