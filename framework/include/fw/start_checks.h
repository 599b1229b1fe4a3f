// What the process needs of its surroundings to start and to end well, judged from plain
// figures so that each verdict can be tested without the system: each check gives the one line
// that says what is wrong, or nothing, in the language `tr` gives.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fw/translate.h"

namespace fw {

// Descriptors a whole run may hold, the standard three included, with room to spare: with a
// session bus a run was measured to need nine, and with fewer the toolkit aborts, or waits for
// good on the X server when the colour dialog opens; an accessibility bus or an input method
// adds some.
inline constexpr std::int64_t DescriptorsNeeded = 32;
[[nodiscard]] std::optional<std::string> descriptorShortage(std::int64_t limit, std::int64_t open,
                                                            const Translate& tr = untranslated);

// Memory for a whole run. At scale 1 a run fits in about 110 MiB of address space; below that
// thread creation fails and the toolkit deadlocks, and twice that keeps the start from ending
// either way by chance. At any other scale the toolkit converts and scales its images on a
// pool of one thread per processor, and each of those threads takes a stack and reserves a
// malloc arena of its own; a pool thread that cannot be made leaves its caller waiting for good.
inline constexpr std::uint64_t AddressSpaceNeeded = std::uint64_t{256} << 20U;
// Private writable memory (RLIMIT_DATA) at scale 1, the threads' stacks included: about twice
// the 27 MiB a run with the dialog open was measured to hold.
inline constexpr std::uint64_t DataNeeded = std::uint64_t{64} << 20U;
// The arena glibc reserves for each thread that allocates: twice its largest mmap threshold.
inline constexpr std::uint64_t ArenaReserved = (std::uint64_t{8} << 20U) * sizeof(long);
struct MemoryNeeds
{
    std::uint64_t addressSpace = AddressSpaceNeeded;
    std::uint64_t data = DataNeeded;
};
// What a run needs at `scale` on `processors`, each thread with a stack of `threadStack` bytes.
[[nodiscard]] MemoryNeeds memoryNeeded(double scale, int processors, std::uint64_t threadStack);
// `limit` is the soft limit, nullopt when unlimited.
[[nodiscard]] std::optional<std::string> addressSpaceShortage(
    std::optional<std::uint64_t> limit, std::uint64_t needed = AddressSpaceNeeded,
    const Translate& tr = untranslated);
[[nodiscard]] std::optional<std::string> dataShortage(std::optional<std::uint64_t> limit,
                                                      std::uint64_t needed = DataNeeded,
                                                      const Translate& tr = untranslated);

// The stack of each thread, the main one's limit too (RLIMIT_STACK): the font library's
// recursion was seen to overflow 92 KiB; five times what a run was seen to need.
inline constexpr std::uint64_t StackNeeded = std::uint64_t{512} << 10U;
[[nodiscard]] std::optional<std::string> stackShortage(std::optional<std::uint64_t> limit,
                                                       const Translate& tr = untranslated);

// Threads of the user's (RLIMIT_NPROC counts every process and thread of the real user): the
// main thread, the toolkit's X event reader and bus thread and the start-up thread, then the
// toolkit's pool of one a processor. A thread the toolkit cannot make leaves it waiting for good.
inline constexpr std::int64_t FixedThreads = 4;
[[nodiscard]] constexpr std::int64_t threadsNeeded(int processors)
{
    return FixedThreads + processors;
}
// `running` counts the user's threads and processes, this one's included.
[[nodiscard]] std::optional<std::string> threadShortage(std::int64_t limit, std::int64_t running,
                                                        int processors,
                                                        const Translate& tr = untranslated);

// The toolkit's scale variables, nullopt when unset. A scale must be a finite number in
// [MinScale, MaxScale]: the densest screens need about 4, and at 16 the main window's backing
// store is already 70 MB; past that a scale is a typing error, and the toolkit crashes or never
// maps. Below half, the dialog's 8-point text is under 5 pixels high and unreadable, and far
// below it the windows have no pixels at all.
inline constexpr double MinScale = 0.5;
inline constexpr double MaxScale = 16.0;
[[nodiscard]] std::optional<std::string> scaleSettingError(
    std::optional<std::string_view> scaleFactor, std::optional<std::string_view> screenFactors,
    const Translate& tr = untranslated);

// QT_FONT_DPI, nullopt when unset: the toolkit scales by it over 96 as by a scale factor, so it
// is held to the same range.
inline constexpr double BaseDpi = 96.0;
[[nodiscard]] std::optional<std::string> fontDpiSettingError(std::optional<std::string_view> dpi,
                                                             const Translate& tr = untranslated);

// A screen that cannot show every colour the dialog offers.
[[nodiscard]] std::optional<std::string> screenColourShortage(int depth, bool trueColour,
                                                              const Translate& tr = untranslated);

// Why the window system could not be reached, from what was tried.
struct StartFailure
{
    enum class Cause
    {
        NoConnection,  // the platform was there but its display server did not answer
        NoPlugin,      // no platform of that name could be loaded
        Lost,          // the display server was reached, and the connection broke while starting
        Other
    };
    Cause cause = Cause::Other;
    std::string platform;  // "xcb", "wayland", ...
    std::string display;   // the display that was tried; empty when none was named
    std::string detail;    // the toolkit's own first line, for Cause::Other
    // A Wayland session, and the toolkit has no Wayland plugin: whatever else failed, that is
    // what to put right.
    bool noWaylandPlugin = false;
};
[[nodiscard]] std::string cannotStartLine(const StartFailure& failure,
                                          const Translate& tr = untranslated);

}  // namespace fw
