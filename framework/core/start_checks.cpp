#include "fw/start_checks.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace fw {

namespace {

// The whole text as a number, in the C locale the toolkit also reads it in.
std::optional<double> number(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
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
    return std::to_string(bytes >> mib) + " MiB";
}

std::string inKiB(std::uint64_t bytes)
{
    constexpr unsigned kib = 10;
    return std::to_string(bytes >> kib) + " KiB";
}

}  // namespace

std::optional<std::string> descriptorShortage(std::int64_t limit, std::int64_t open)
{
    // The standard three are open already, and counted in both.
    constexpr std::int64_t standard = 3;
    if (limit - open >= DescriptorsNeeded - standard) {
        return std::nullopt;
    }
    return "too few file descriptors: the limit is " + std::to_string(limit) + " with " +
           std::to_string(open) + " open, and a run needs " + std::to_string(DescriptorsNeeded) +
           " (raise it with ulimit -n)";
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
                                                std::uint64_t needed)
{
    if (!limit || *limit >= needed) {
        return std::nullopt;
    }
    return "too little address space: the limit is " + inMiB(*limit) + ", and a run needs " +
           inMiB(needed) + " (raise it with ulimit -v)";
}

std::optional<std::string> dataShortage(std::optional<std::uint64_t> limit, std::uint64_t needed)
{
    if (!limit || *limit >= needed) {
        return std::nullopt;
    }
    return "too little data memory: the limit is " + inMiB(*limit) + ", and a run needs " +
           inMiB(needed) + " (raise it with ulimit -d)";
}

std::optional<std::string> stackShortage(std::optional<std::uint64_t> limit)
{
    if (!limit || *limit >= StackNeeded) {
        return std::nullopt;
    }
    return "too small a stack: the limit is " + inKiB(*limit) + ", and a run needs " +
           inKiB(StackNeeded) + " (raise it with ulimit -s)";
}

std::optional<std::string> threadShortage(std::int64_t limit, std::int64_t running, int processors)
{
    // This process is one of those running already.
    const std::int64_t needed = threadsNeeded(processors);
    if (limit - running >= needed - 1) {
        return std::nullopt;
    }
    return "too few threads: the limit is " + std::to_string(limit) + " with " +
           std::to_string(running) + " running, and a run needs " + std::to_string(needed) +
           " (raise it with ulimit -u)";
}

std::optional<std::string> scaleSettingError(std::optional<std::string_view> scaleFactor,
                                             std::optional<std::string_view> screenFactors)
{
    static_assert(MinScale == 0.5);
    const std::string range = "a number from 0.5 to " + std::to_string(int(MaxScale));
    // The toolkit treats an empty variable as unset.
    if (scaleFactor && !scaleFactor->empty() && !sensibleScale(*scaleFactor)) {
        return "QT_SCALE_FACTOR=" + quoted(*scaleFactor) + " is not " + range;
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
            return "QT_SCREEN_SCALE_FACTORS has " + quoted(entry) + ", and a scale must be " +
                   range;
        }
    }
    return std::nullopt;
}

std::optional<std::string> fontDpiSettingError(std::optional<std::string_view> dpi)
{
    if (!dpi || dpi->empty()) {
        return std::nullopt;
    }
    const auto value = number(*dpi);
    if (value && std::isfinite(*value) && *value >= MinScale * BaseDpi &&
        *value <= MaxScale * BaseDpi) {
        return std::nullopt;
    }
    return "QT_FONT_DPI=" + quoted(*dpi) + " is not a number from " +
           std::to_string(int(MinScale * BaseDpi)) + " to " +
           std::to_string(int(MaxScale * BaseDpi));
}

std::optional<std::string> screenColourShortage(int depth, bool trueColour)
{
    constexpr int trueColourDepth = 24;
    const std::string needed = "; a colour dialog needs 24-bit true colour";
    if (depth < trueColourDepth) {
        return "the screen shows only " + std::to_string(depth) + "-bit colour" + needed;
    }
    if (!trueColour) {
        return "the screen shows its colours from a palette" + needed;
    }
    return std::nullopt;
}

std::string cannotStartLine(const StartFailure& failure)
{
    if (failure.noWaylandPlugin) {
        return "the toolkit's Wayland plugin is not installed (Debian: qt6-wayland)";
    }
    switch (failure.cause) {
        case StartFailure::Cause::NoConnection:
            if (failure.platform == "xcb") {
                return failure.display.empty() ? "cannot open display: DISPLAY is not set"
                                               : "cannot open display " + failure.display;
            }
            return "cannot connect to the " + failure.platform + " display" +
                   (failure.display.empty() ? "" : " " + failure.display);
        case StartFailure::Cause::Lost:
            return "lost the connection to " +
                   (failure.platform == "xcb" ? "display"
                                              : "the " + failure.platform + " display") +
                   (failure.display.empty() ? "" : " " + failure.display) + " while starting";
        case StartFailure::Cause::NoPlugin:
            return "no window system named " + quoted(failure.platform);
        case StartFailure::Cause::Other:
            break;
    }
    std::string line = "cannot start the window system";
    if (!failure.platform.empty()) {
        line += " " + quoted(failure.platform);
    }
    if (!failure.detail.empty()) {
        line += ": " + failure.detail;
    }
    return line;
}

}  // namespace fw
