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

// Address space for a whole run: a run fits in about 110 MiB, and below that thread creation
// fails and the toolkit deadlocks; twice that keeps the start from ending either way by chance.
inline constexpr std::uint64_t AddressSpaceNeeded = std::uint64_t{256} << 20U;
// `limit` is the soft RLIMIT_AS, nullopt when unlimited.
[[nodiscard]] std::optional<std::string> addressSpaceShortage(std::optional<std::uint64_t> limit,
                                                              const Translate& tr = untranslated);

// The toolkit's scale variables, nullopt when unset. A scale must be a finite number in
// (0, MaxScale]: the densest screens need about 4, and at 16 the main window's backing store
// is already 70 MB; past that a scale is a typing error, and the toolkit crashes or never maps.
inline constexpr double MaxScale = 16.0;
[[nodiscard]] std::optional<std::string> scaleSettingError(
    std::optional<std::string_view> scaleFactor, std::optional<std::string_view> screenFactors,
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
