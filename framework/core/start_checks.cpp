#include "fw/start_checks.h"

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
    return value && std::isfinite(*value) && *value > 0 && *value <= MaxScale;
}

std::string quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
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

std::optional<std::string> addressSpaceShortage(std::optional<std::uint64_t> limit)
{
    if (!limit || *limit >= AddressSpaceNeeded) {
        return std::nullopt;
    }
    constexpr unsigned mib = 20;
    return "too little address space: the limit is " + std::to_string(*limit >> mib) +
           " MiB, and a run needs " + std::to_string(AddressSpaceNeeded >> mib) +
           " MiB (raise it with ulimit -v)";
}

std::optional<std::string> scaleSettingError(std::optional<std::string_view> scaleFactor,
                                             std::optional<std::string_view> screenFactors)
{
    const std::string range = "a number above 0 and at most " + std::to_string(int(MaxScale));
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
