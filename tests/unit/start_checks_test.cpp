#include <cstdint>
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
    // The need of 32 counts the three descriptors open in the line above: 32 - 3 leaves 29 and
    // passes, while 37 - 9 leaves 28 and fails, although 37 is the higher limit.
    EXPECT_EQ(fw::descriptorShortage(fw::DescriptorsNeeded + 5, 9),
              "too few file descriptors: the limit is 37 with 9 open, and a run needs 32 (raise "
              "it with ulimit -n)");
    EXPECT_NE(fw::descriptorShortage(8, 3), std::nullopt);
}

constexpr std::uint64_t mib = std::uint64_t{1} << 20U;

TEST(StartChecks, AddressSpaceAndData)
{
    EXPECT_EQ(fw::addressSpaceShortage(std::nullopt), std::nullopt);
    EXPECT_EQ(fw::addressSpaceShortage(fw::AddressSpaceNeeded), std::nullopt);
    EXPECT_EQ(fw::addressSpaceShortage(100 * mib),
              "too little address space: the limit is 100 MiB, and a run needs 256 MiB (raise it "
              "with ulimit -v)");
    EXPECT_EQ(fw::dataShortage(std::nullopt), std::nullopt);
    EXPECT_EQ(fw::dataShortage(fw::DataNeeded), std::nullopt);
    EXPECT_EQ(fw::dataShortage(16 * mib),
              "too little data memory: the limit is 16 MiB, and a run needs 64 MiB (raise it "
              "with ulimit -d)");
}

TEST(StartChecks, MemoryGrowsWithScaleAndProcessors)
{
    // At scale 1 the figures the README states, whatever the processors.
    const fw::MemoryNeeds one = fw::memoryNeeded(1.0, 64, 8 * mib);
    EXPECT_EQ(one.addressSpace, fw::AddressSpaceNeeded);
    EXPECT_EQ(one.data, fw::DataNeeded);
    // Elsewhere a stack and an arena for each processor's pool thread: 256 MiB, the whole
    // limit a scaled run was seen to hang under, is too little even on one processor.
    const fw::MemoryNeeds single = fw::memoryNeeded(2.0, 1, 8 * mib);
    EXPECT_EQ(single.addressSpace, fw::AddressSpaceNeeded + 8 * mib + fw::ArenaReserved);
    EXPECT_NE(fw::addressSpaceShortage(256 * mib, single.addressSpace), std::nullopt);
    const fw::MemoryNeeds many = fw::memoryNeeded(1.25, 16, 8 * mib);
    EXPECT_EQ(many.addressSpace, fw::AddressSpaceNeeded + 16 * (8 * mib + fw::ArenaReserved));
    EXPECT_GT(many.data, single.data);
    EXPECT_GT(fw::memoryNeeded(0.5, 4, 8 * mib).data, fw::DataNeeded);
    // A smaller stack is a smaller need.
    EXPECT_LT(fw::memoryNeeded(2.0, 4, mib).addressSpace,
              fw::memoryNeeded(2.0, 4, 8 * mib).addressSpace);
}

TEST(StartChecks, StackAndThreads)
{
    EXPECT_EQ(fw::stackShortage(std::nullopt), std::nullopt);
    EXPECT_EQ(fw::stackShortage(fw::StackNeeded), std::nullopt);
    EXPECT_EQ(fw::stackShortage(92 * 1024),
              "too small a stack: the limit is 92 KiB, and a run needs 512 KiB (raise it with "
              "ulimit -s)");
    // The process itself is among those running, and needs threadsNeeded() in all.
    const std::int64_t needed = fw::threadsNeeded(4);
    EXPECT_EQ(fw::threadShortage(100 + needed - 1, 100, 4), std::nullopt);
    EXPECT_EQ(fw::threadShortage(100 + needed - 2, 100, 4),
              "too few threads: the limit is " + std::to_string(100 + needed - 2) +
                  " with 100 running, and a run needs " + std::to_string(needed) +
                  " (raise it with ulimit -u)");
    EXPECT_NE(fw::threadShortage(1, 1, 1), std::nullopt);
    // Room for one more thread is not room for a run.
    EXPECT_NE(fw::threadShortage(2, 1, 1), std::nullopt);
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
        {"0.5", std::nullopt, true},        {"0.49", std::nullopt, false},
        {"0.001", std::nullopt, false},     {"1e-300", std::nullopt, false},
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
              "QT_SCALE_FACTOR='0' is not a number from 0.5 to 16");
    EXPECT_EQ(fw::scaleSettingError("1", "A=2;B=1e308"),
              "QT_SCREEN_SCALE_FACTORS has 'B=1e308', and a scale must be a number from 0.5 to 16");
}

TEST(StartChecks, FontDpiIsAScaleToo)
{
    for (const char* accepted : {"48", "96", "144", "192", "1536"}) {
        EXPECT_EQ(fw::fontDpiSettingError(accepted), std::nullopt) << accepted;
    }
    EXPECT_EQ(fw::fontDpiSettingError(std::nullopt), std::nullopt);
    EXPECT_EQ(fw::fontDpiSettingError(""), std::nullopt);
    for (const char* refused : {"47", "1537", "100000", "0", "-96", "nan", "96dpi"}) {
        EXPECT_NE(fw::fontDpiSettingError(refused), std::nullopt) << refused;
    }
    EXPECT_EQ(fw::fontDpiSettingError("100000"),
              "QT_FONT_DPI='100000' is not a number from 48 to 1536");
}

TEST(StartChecks, ScreenColours)
{
    EXPECT_EQ(fw::screenColourShortage(24, true), std::nullopt);
    EXPECT_EQ(fw::screenColourShortage(32, true), std::nullopt);
    // With both faults present the depth is the one reported; the palette is named only once the
    // depth suffices.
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
        {{Cause::Lost, "xcb", ":5", ""}, "lost the connection to display :5 while starting"},
        {{Cause::Lost, "wayland", "wayland-1", ""},
         "lost the connection to the wayland display wayland-1 while starting"},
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
