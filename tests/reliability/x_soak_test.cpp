// Openings of the colour dialog through the X server, as a user makes them: each accepted
// colour is on the screen afterwards, and no window of a dialog stays behind.
#include <gtest/gtest.h>

#include "cycle_colours.h"
#include "support.h"

namespace rel {
namespace {

TEST(SoakThroughTheServer, TwentyAcceptedOpeningsEachPaintTheirColourAndLeaveNoWindow)
{
    const xt::Session session;
    const xt::Display display(session.displayName());
    xt::Process app = session.start(program());
    const xt::WindowId main = display.findClient(xt::main_window::caption);
    const xt::AppDriver drive(display, main);
    drive.waitShown();
    // The window manager's own windows are viewable too.
    const std::vector<xt::WindowId> before = display.viewableTopLevels();
    for (int opening = 1; opening <= 20; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        drive.accept(cycleColour(opening));
    }
    EXPECT_EQ(display.clients(), std::vector<xt::WindowId>{main});
    EXPECT_EQ(display.viewableTopLevels(), before) << "a window of a dialog is still up";
    drive.close();
    const auto status = app.waitExit(drive.timeout());
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exitedWith(0)) << *status;
    EXPECT_EQ(app.err(), "");
}

}  // namespace
}  // namespace rel
