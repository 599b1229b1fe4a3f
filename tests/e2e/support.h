// What the end-to-end tests share: the main window's expected layout, a fixture that runs the
// program in a session of its own, and screen checks that wait for the program to paint.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "xt/app_driver.h"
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
[[nodiscard]] testing::AssertionResult screenShows(const xt::Display& display, const xt::Rect& area,
                                                   const ImageCheck& check,
                                                   xt::Duration timeout = xt::defaultTimeout);

// A client area painted in `fill`, but for the button's pixels, which fill exactly the button's
// rectangle as far as it lies inside the image.
[[nodiscard]] ImageCheck filledAroundButton(xt::Rgb fill);
// The client area as the program paints it at start.
[[nodiscard]] std::optional<std::string> whiteAroundButton(const xt::Image& client);

// Each test gets its own desktop; the program is started by the test, with its options.
class ProgramTest : public testing::Test
{
protected:
    xt::Session session;
    xt::Display display{session.displayName()};
    std::optional<xt::Process> app;
    xt::WindowId window = 0;
    std::optional<xt::AppDriver> driver;  // of `window`, once launched

    // Starts the program and waits until the window manager lists its main window.
    void launch(const std::vector<std::string>& args = {});
    // Waits until the main window is on the screen, framed, where and as large as it was made.
    void waitShown();
    // The program writes nothing on the console in a normal run.
    void TearDown() override;
};

}  // namespace e2e
