#include "support.h"

#include <filesystem>

namespace e2e {

std::string program()
{
    return COLOUR_DIALOG_EXE;
}

namespace {

std::filesystem::path failureImagePath()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "image";
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    std::filesystem::create_directories("e2e-failures");
    return std::filesystem::absolute("e2e-failures/" + name + ".ppm");
}

}  // namespace

testing::AssertionResult screenShows(const xt::Display& display, const xt::Rect& area,
                                     const ImageCheck& check, xt::Duration timeout)
{
    xt::Image last;
    std::optional<std::string> complaint;
    if (display.waitUntil(
            [&] {
                last = display.grab(area);
                complaint = check(last);
                return !complaint;
            },
            timeout)) {
        return testing::AssertionSuccess();
    }
    const std::filesystem::path saved = failureImagePath();
    last.savePpm(saved);
    return testing::AssertionFailure()
           << "the screen at " << area << " still shows: " << *complaint << " (after "
           << timeout.count() << " ms; saved as " << saved.string() << ")";
}

ImageCheck filledAroundButton(xt::Rgb fill)
{
    return [fill](const xt::Image& client) {
        return xt::main_window::paintedAroundButton(client, fill);
    };
}

std::optional<std::string> whiteAroundButton(const xt::Image& client)
{
    return filledAroundButton(white)(client);
}

void ProgramTest::launch(const std::vector<std::string>& args)
{
    app.emplace(session.start(program(), args));
    window = display.findClient(caption);
    driver.emplace(display, window);
}

void ProgramTest::waitShown()
{
    ASSERT_TRUE(display.waitUntil([&] {
        return display.mapped(window) && display.frameExtents(window) &&
               display.frameRect(window) == createdFrame;
    })) << "the main window is not shown in its frame at "
        << createdFrame << " but at " << display.frameRect(window);
}

void ProgramTest::TearDown()
{
    if (app) {
        EXPECT_EQ(app->out(), "");
        EXPECT_EQ(app->err(), "");
    }
}

}  // namespace e2e
