// What the end-to-end tests share: the main window's expected layout, a fixture that runs the
// program on a desktop of its own, on each lane a case holds on, and screen checks that wait for
// the program to paint.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "xt/app_driver.h"
#include "xt/desktop.h"
#include "xt/display.h"
#include "xt/main_window.h"
#include "xt/session.h"

namespace e2e {

using xt::main_window::button;
using xt::main_window::caption;
using xt::main_window::createdFrame;
using xt::main_window::dialogCaption;
using xt::main_window::white;

// The program under test.
[[nodiscard]] std::string program();

// What is wrong with an image, or nullopt when it is as expected.
using ImageCheck = std::function<std::optional<std::string>(const xt::Image&)>;

// Grabs `area` of the screen until it passes `check`. On a timeout the failure carries the last
// complaint, and the last image is saved as a PPM under e2e-failures/ in the working directory.
[[nodiscard]] testing::AssertionResult screenShows(const xt::Desktop& desktop, const xt::Rect& area,
                                                   const ImageCheck& check,
                                                   xt::Duration timeout = xt::defaultTimeout);

// A client area painted in `fill`, but for the button's pixels, which fill exactly the button's
// rectangle as far as it lies inside the image.
[[nodiscard]] ImageCheck filledAroundButton(xt::Rgb fill);
// The client area as the program paints it at start.
[[nodiscard]] std::optional<std::string> whiteAroundButton(const xt::Image& client);

// The hue/saturation field in a grab of the expanded dialog, found by its pixels.
[[nodiscard]] std::optional<xt::Rect> findField(const xt::Image& image);

// A case of a scenario table on one lane.
template <class Case>
struct OnLane
{
    xt::Lane lane;
    Case c;
    friend void PrintTo(const OnLane& o, std::ostream* os)
    {
        *os << o.lane << "/";
        PrintTo(o.c, os);
    }
};

// A table's cases on each lane that each names.
template <class Case>
[[nodiscard]] std::vector<OnLane<Case>> onLanes(const std::vector<Case>& cases)
{
    std::vector<OnLane<Case>> all;
    for (const xt::Lane lane : xt::lanesInOrder) {
        for (const Case& c : cases) {
            if (c.lanes.contains(lane)) {
                all.push_back({lane, c});
            }
        }
    }
    return all;
}

// "X11_Enlarged": the lane, then the case's name.
template <class Case>
[[nodiscard]] std::string laneCaseName(const testing::TestParamInfo<OnLane<Case>>& info)
{
    return std::string(xt::nameOf(info.param.lane)) + "_" + info.param.c.name;
}

// A scenario without a table of its own, on the lanes given.
struct Scenario
{
    const char* name = "";
    xt::Lanes lanes;
    friend void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }
};
[[nodiscard]] std::vector<OnLane<Scenario>> lanes(xt::Lanes lanes);
[[nodiscard]] std::string laneName(const testing::TestParamInfo<OnLane<Scenario>>& info);

// Each test gets its own desktop of its lane; the program is started by the test, with its
// options.
class ProgramTest : public testing::Test
{
protected:
    std::optional<xt::Process> app;
    xt::WindowId window = 0;
    std::optional<xt::AppDriver> driver;  // of `window`, once launched

    [[nodiscard]] virtual xt::Lane lane() const = 0;
    // The X11 lane's screen.
    [[nodiscard]] virtual xt::SessionScreen screen() const { return {}; }
    [[nodiscard]] const xt::Desktop& desktop() const { return *m_desktop; }
    // The X11 lane's own session and display, for what only that lane has; throw Error on other
    // lanes.
    [[nodiscard]] xt::Session& session();
    [[nodiscard]] const xt::Display& display() const { return desktop().x11Display(); }

    // Makes the desktop.
    void SetUp() override;
    // Starts the program and waits until the window manager lists its main window.
    void launch(const std::vector<std::string>& args = {});
    // Waits until the main window is on the screen at its created size, and on X11 framed and
    // where it was made (a Wayland client cannot place its window), on Wayland drawn.
    void waitShown();
    // The program writes nothing on the console in a normal run.
    void TearDown() override;

private:
    std::optional<xt::Session> m_session;  // on the X11 lane
    std::optional<xt::Display> m_display;
    std::unique_ptr<xt::Desktop> m_desktop;
};

// A fixture `Base` (a ProgramTest) whose parameter is a case of type Case on one lane.
template <class Base, class Case>
class On : public Base, public testing::WithParamInterface<OnLane<Case>>
{
protected:
    [[nodiscard]] xt::Lane lane() const override { return this->GetParam().lane; }
    [[nodiscard]] const Case& param() const { return this->GetParam().c; }
};
template <class Case>
using LaneTest = On<ProgramTest, Case>;

// A fixture `Base` (a ProgramTest) on the X11 lane alone, for what holds only there.
template <class Base>
class OnX11 : public Base
{
protected:
    [[nodiscard]] xt::Lane lane() const override { return xt::Lane::X11; }
};

}  // namespace e2e
