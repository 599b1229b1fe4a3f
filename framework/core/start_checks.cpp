#include "fw/start_checks.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "fw/translate.h"

namespace fw {

namespace {

// The whole text as a number, in the C locale the toolkit also reads it in.
std::optional<double> number(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Without the end test "1.5x" would pass as 1.5, because from_chars stops quietly at the first
    // character it can't use.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

bool sensibleScale(std::string_view text)
{
    const auto value = number(text);
    return value && std::isfinite(*value) && *value >= MinScale && *value <= MaxScale;
}

std::string quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

std::string inMiB(std::uint64_t bytes)
{
    constexpr unsigned mib = 20;
    return std::to_string(bytes >> mib);
}

std::string inKiB(std::uint64_t bytes)
{
    constexpr unsigned kib = 10;
    return std::to_string(bytes >> kib);
}

constexpr const char* context = "Startup";

}  // namespace

std::optional<std::string> descriptorShortage(std::int64_t limit, std::int64_t open,
                                              const Translate& tr)
{
    // The standard three are open already, and counted in both.
    constexpr std::int64_t standard = 3;
    if (limit - open >= DescriptorsNeeded - standard) {
        return std::nullopt;
    }
    return fillIn(tr(context, FW_TRANSLATE_NOOP("Startup",
                                                "too few file descriptors: the limit is %1 with "
                                                "%2 open, and a run needs %3 (raise it with "
                                                "ulimit -n)")),
                  {std::to_string(limit), std::to_string(open), std::to_string(DescriptorsNeeded)});
}

MemoryNeeds memoryNeeded(double scale, int processors, std::uint64_t threadStack)
{
    MemoryNeeds needs;
    if (scale == 1.0) {
        return needs;
    }
    const auto pool = static_cast<std::uint64_t>(std::max(processors, 1));
    // The pool's threads allocate, each in an arena of its own, of which a few MiB are written.
    constexpr std::uint64_t writtenInArena = std::uint64_t{4} << 20U;
    needs.addressSpace += pool * (threadStack + ArenaReserved);
    needs.data += pool * (threadStack + writtenInArena);
    return needs;
}

std::optional<std::string> addressSpaceShortage(std::optional<std::uint64_t> limit,
                                                std::uint64_t needed, const Translate& tr)
{
    if (!limit || *limit >= needed) {
        return std::nullopt;
    }
    return fillIn(tr(context, FW_TRANSLATE_NOOP("Startup",
                                                "too little address space: the limit is %1 MiB, "
                                                "and a run needs %2 MiB (raise it with ulimit "
                                                "-v)")),
                  {inMiB(*limit), inMiB(needed)});
}

std::optional<std::string> dataShortage(std::optional<std::uint64_t> limit, std::uint64_t needed,
                                        const Translate& tr)
{
    if (!limit || *limit >= needed) {
        return std::nullopt;
    }
    return fillIn(tr(context, FW_TRANSLATE_NOOP("Startup",
                                                "too little data memory: the limit is %1 MiB, "
                                                "and a run needs %2 MiB (raise it with ulimit "
                                                "-d)")),
                  {inMiB(*limit), inMiB(needed)});
}

std::optional<std::string> stackShortage(std::optional<std::uint64_t> limit, const Translate& tr)
{
    if (!limit || *limit >= StackNeeded) {
        return std::nullopt;
    }
    return fillIn(tr(context, FW_TRANSLATE_NOOP("Startup",
                                                "too small a stack: the limit is %1 KiB, and a "
                                                "run needs %2 KiB (raise it with ulimit -s)")),
                  {inKiB(*limit), inKiB(StackNeeded)});
}

std::optional<std::string> threadShortage(std::int64_t limit, std::int64_t running, int processors,
                                          const Translate& tr)
{
    // This process is one of those running already.
    const std::int64_t needed = threadsNeeded(processors);
    if (limit - running >= needed - 1) {
        return std::nullopt;
    }
    return fillIn(tr(context, FW_TRANSLATE_NOOP("Startup",
                                                "too few threads: the limit is %1 with %2 "
                                                "running, and a run needs %3 (raise it with "
                                                "ulimit -u)")),
                  {std::to_string(limit), std::to_string(running), std::to_string(needed)});
}

std::optional<std::string> scaleSettingError(std::optional<std::string_view> scaleFactor,
                                             std::optional<std::string_view> screenFactors,
                                             const Translate& tr)
{
    static_assert(MinScale == 0.5);
    const std::string least = "0.5";
    const std::string most = std::to_string(int(MaxScale));
    // The toolkit treats an empty variable as unset.
    if (scaleFactor && !scaleFactor->empty() && !sensibleScale(*scaleFactor)) {
        return fillIn(tr(context, FW_TRANSLATE_NOOP("Startup",
                                                    "QT_SCALE_FACTOR=%1 is not a number from %2 "
                                                    "to %3")),
                      {quoted(*scaleFactor), least, most});
    }
    if (!screenFactors) {
        return std::nullopt;
    }
    // Entries are "factor" or "screen=factor", separated by semicolons.
    std::string_view rest = *screenFactors;
    while (!rest.empty()) {
        const auto semicolon = rest.find(';');
        const std::string_view entry = rest.substr(0, semicolon);
        rest =
            semicolon == std::string_view::npos ? std::string_view{} : rest.substr(semicolon + 1);
        if (entry.empty()) {
            continue;
        }
        const auto eq = entry.rfind('=');
        const std::string_view factor = eq == std::string_view::npos ? entry : entry.substr(eq + 1);
        if (!sensibleScale(factor)) {
            return fillIn(tr(context, FW_TRANSLATE_NOOP("Startup",
                                                        "QT_SCREEN_SCALE_FACTORS has %1, and a "
                                                        "scale must be a number from %2 to %3")),
                          {quoted(entry), least, most});
        }
    }
    return std::nullopt;
}

std::optional<std::string> fontDpiSettingError(std::optional<std::string_view> dpi,
                                               const Translate& tr)
{
    if (!dpi || dpi->empty()) {
        return std::nullopt;
    }
    const auto value = number(*dpi);
    if (value && std::isfinite(*value) && *value >= MinScale * BaseDpi &&
        *value <= MaxScale * BaseDpi) {
        return std::nullopt;
    }
    return fillIn(tr(context, FW_TRANSLATE_NOOP("Startup",
                                                "QT_FONT_DPI=%1 is not a number from %2 to %3")),
                  {quoted(*dpi), std::to_string(int(MinScale * BaseDpi)),
                   std::to_string(int(MaxScale * BaseDpi))});
}

std::optional<std::string> screenColourShortage(int depth, bool trueColour, const Translate& tr)
{
    constexpr int trueColourDepth = 24;
    if (depth < trueColourDepth) {
        return fillIn(tr(context, FW_TRANSLATE_NOOP("Startup",
                                                    "the screen shows only %1-bit colour; a "
                                                    "colour dialog needs 24-bit true colour")),
                      {std::to_string(depth)});
    }
    if (!trueColour) {
        return tr(context, FW_TRANSLATE_NOOP("Startup",
                                             "the screen shows its colours from a "
                                             "palette; a colour dialog needs 24-bit "
                                             "true colour"));
    }
    return std::nullopt;
}

std::string cannotStartLine(const StartFailure& failure, const Translate& tr)
{
    if (failure.noWaylandPlugin) {
        return "the toolkit's Wayland plugin is not installed (Debian: qt6-wayland)";
    }
    switch (failure.cause) {
        case StartFailure::Cause::NoConnection:
            if (failure.platform == "xcb") {
                return failure.display.empty()
                           ? tr(context, FW_TRANSLATE_NOOP("Startup",
                                                           "cannot open display: DISPLAY is not "
                                                           "set"))
                           : fillIn(tr(context,
                                       FW_TRANSLATE_NOOP("Startup", "cannot open display %1")),
                                    {failure.display});
            }
            return failure.display.empty()
                       ? fillIn(tr(context, FW_TRANSLATE_NOOP("Startup",
                                                              "cannot connect to the %1 display")),
                                {failure.platform})
                       : fillIn(tr(context, FW_TRANSLATE_NOOP(
                                                "Startup", "cannot connect to the %1 display %2")),
                                {failure.platform, failure.display});
        case StartFailure::Cause::Lost:
            if (failure.platform == "xcb") {
                return fillIn(tr(context, FW_TRANSLATE_NOOP("Startup",
                                                            "lost the connection to display %1 "
                                                            "while starting")),
                              {failure.display});
            }
            return fillIn(tr(context, FW_TRANSLATE_NOOP("Startup",
                                                        "lost the connection to the %1 display "
                                                        "%2 while starting")),
                          {failure.platform, failure.display});
        case StartFailure::Cause::NoPlugin:
            return fillIn(tr(context, FW_TRANSLATE_NOOP("Startup", "no window system named %1")),
                          {quoted(failure.platform)});
        case StartFailure::Cause::Other:
            break;
    }
    // What follows is the platform's name and the toolkit's own words.
    std::string line = tr(context, FW_TRANSLATE_NOOP("Startup", "cannot start the window system"));
    if (!failure.platform.empty()) {
        line += " " + quoted(failure.platform);
    }
    if (!failure.detail.empty()) {
        line += ": " + failure.detail;
    }
    return line;
}

}  // namespace fw
