#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "fw/start_checks.h"

namespace {

using Cause = fw::StartFailure::Cause;

TEST(StartChecks, Descriptors)
{
    // The limit and the descriptors already open both count.
    EXPECT_EQ(fw::descriptorShortage(1024, 3), std::nullopt);
    EXPECT_EQ(fw::descriptorShortage(fw::DescriptorsNeeded, 3), std::nullopt);
    EXPECT_EQ(fw::descriptorShortage(fw::DescriptorsNeeded + 5, 9),
              "too few file descriptors: the limit is 37 with 9 open, and a run needs 32 (raise "
              "it with ulimit -n)");
    EXPECT_NE(fw::descriptorShortage(8, 3), std::nullopt);
}

TEST(StartChecks, AddressSpace)
{
    constexpr std::uint64_t mib = std::uint64_t{1} << 20U;
    EXPECT_EQ(fw::addressSpaceShortage(std::nullopt), std::nullopt);
    EXPECT_EQ(fw::addressSpaceShortage(fw::AddressSpaceNeeded), std::nullopt);
    EXPECT_EQ(fw::addressSpaceShortage(100 * mib),
              "too little address space: the limit is 100 MiB, and a run needs 256 MiB (raise it "
              "with ulimit -v)");
}

TEST(StartChecks, ScaleSettings)
{
    struct Case
    {
        std::optional<std::string_view> scale;
        std::optional<std::string_view> screens;
        bool accepted = false;
    };
    const Case cases[]{
        {std::nullopt, std::nullopt, true}, {"", "", true},
        {"1", std::nullopt, true},          {"1.25", std::nullopt, true},
        {"1.5", std::nullopt, true},        {"2", std::nullopt, true},
        {"3", std::nullopt, true},          {"16", std::nullopt, true},
        {"0", std::nullopt, false},         {"-1", std::nullopt, false},
        {"1e308", std::nullopt, false},     {"16.01", std::nullopt, false},
        {"inf", std::nullopt, false},       {"nan", std::nullopt, false},
        {"two", std::nullopt, false},       {"2x", std::nullopt, false},
        {" 2", std::nullopt, false},        {std::nullopt, "2", true},
        {std::nullopt, "1.5;2", true},      {std::nullopt, "DP-1=1.5;HDMI-1=2;", true},
        {std::nullopt, "DP-1=0", false},    {std::nullopt, "1;-1", false},
        {std::nullopt, "HDMI-1=", false},
    };
    for (const Case& c : cases) {
        const auto error = fw::scaleSettingError(c.scale, c.screens);
        EXPECT_EQ(!error, c.accepted)
            << c.scale.value_or("(unset)") << " / " << c.screens.value_or("(unset)") << ": "
            << error.value_or("");
    }
    EXPECT_EQ(fw::scaleSettingError("0", std::nullopt),
              "QT_SCALE_FACTOR='0' is not a number above 0 and at most 16");
    EXPECT_EQ(fw::scaleSettingError("1", "A=2;B=1e308"),
              "QT_SCREEN_SCALE_FACTORS has 'B=1e308', and a scale must be a number above 0 and at "
              "most 16");
}

TEST(StartChecks, ScreenColours)
{
    EXPECT_EQ(fw::screenColourShortage(24, true), std::nullopt);
    EXPECT_EQ(fw::screenColourShortage(32, true), std::nullopt);
    EXPECT_EQ(fw::screenColourShortage(8, false),
              "the screen shows only 8-bit colour; a colour dialog needs 24-bit true colour");
    EXPECT_EQ(fw::screenColourShortage(16, true),
              "the screen shows only 16-bit colour; a colour dialog needs 24-bit true colour");
    EXPECT_EQ(fw::screenColourShortage(24, false),
              "the screen shows its colours from a palette; a colour dialog needs 24-bit true "
              "colour");
}

TEST(StartChecks, CannotStartLineNamesWhatWasTried)
{
    struct Case
    {
        fw::StartFailure failure;
        const char* line = nullptr;
    };
    const Case cases[]{
        {{Cause::NoConnection, "xcb", ":77", ""}, "cannot open display :77"},
        {{Cause::NoConnection, "xcb", "", ""}, "cannot open display: DISPLAY is not set"},
        {{Cause::NoConnection, "wayland", "wayland-9", ""},
         "cannot connect to the wayland display wayland-9"},
        {{Cause::NoPlugin, "bogus", "", ""}, "no window system named 'bogus'"},
        {{Cause::Other, "xcb", ":0", "cannot open: Too many open files"},
         "cannot start the window system 'xcb': cannot open: Too many open files"},
        {{Cause::Other, "", "", ""}, "cannot start the window system"},
        // The plugin missing in a Wayland session comes before whatever the fallback met.
        {{Cause::NoConnection, "xcb", "", "", true},
         "the toolkit's Wayland plugin is not installed (Debian: qt6-wayland)"},
        {{Cause::NoPlugin, "wayland", "wayland-0", "", true},
         "the toolkit's Wayland plugin is not installed (Debian: qt6-wayland)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fw::cannotStartLine(c.failure), c.line);
    }
}

}  // namespace
