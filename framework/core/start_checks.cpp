#include "fw/start_checks.h"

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

std::optional<std::string> addressSpaceShortage(std::optional<std::uint64_t> limit,
                                                const Translate& tr)
{
    if (!limit || *limit >= AddressSpaceNeeded) {
        return std::nullopt;
    }
    constexpr unsigned mib = 20;
    return fillIn(tr(context, FW_TRANSLATE_NOOP("Startup",
                                                "too little address space: the limit is %1 MiB, "
                                                "and a run needs %2 MiB (raise it with ulimit "
                                                "-v)")),
                  {std::to_string(*limit >> mib), std::to_string(AddressSpaceNeeded >> mib)});
}

std::optional<std::string> scaleSettingError(std::optional<std::string_view> scaleFactor,
                                             std::optional<std::string_view> screenFactors,
                                             const Translate& tr)
{
    const std::string most = std::to_string(int(MaxScale));
    // The toolkit treats an empty variable as unset.
    if (scaleFactor && !scaleFactor->empty() && !sensibleScale(*scaleFactor)) {
        return fillIn(tr(context, FW_TRANSLATE_NOOP("Startup",
                                                    "QT_SCALE_FACTOR=%1 is not a "
                                                    "number above 0 and at most %2")),
                      {quoted(*scaleFactor), most});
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
                                                        "scale must be a number above 0 and at "
                                                        "most %2")),
                          {quoted(entry), most});
        }
    }
    return std::nullopt;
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
