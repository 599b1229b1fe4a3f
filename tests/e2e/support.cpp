#include "support.h"

#include <filesystem>

#include "xt/display.h"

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
    // Parameterised tests have slashes in their names, which would otherwise act as directories
    // that nothing here creates: Suite/Case.Test/X11 becomes Suite_Case.Test_X11.
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    std::filesystem::create_directories("e2e-failures");
    return std::filesystem::absolute("e2e-failures/" + name + ".ppm");
}

}  // namespace

testing::AssertionResult screenShows(const xt::Desktop& desktop, const xt::Rect& area,
                                     const ImageCheck& check, xt::Duration timeout)
{
    // Both outlive the lambda, so the report pairs the last grab with the complaint about that
    // very image.
    xt::Image last;
    std::optional<std::string> complaint;
    if (desktop.waitUntil(
            [&] {
                last = desktop.grab(area);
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

std::vector<OnLane<Scenario>> lanes(xt::Lanes lanes)
{
    // One unnamed scenario gives one entry for each lane in the set, X11 first.
    return onLanes(std::vector<Scenario>{{"", lanes}});
}

std::string laneName(const testing::TestParamInfo<OnLane<Scenario>>& info)
{
    return xt::nameOf(info.param.lane);
}

void ProgramTest::SetUp()
{
    if (lane() != xt::Lane::X11) {
        m_desktop = xt::makeDesktop(lane());
        return;
    }
    m_session.emplace(screen());
    m_display.emplace(m_session->displayName());
    m_desktop = xt::desktopOver(*m_session, *m_display);
}

xt::Session& ProgramTest::session()
{
    if (!m_session) {
        throw xt::Error("only the X11 lane has an X session");
    }
    return *m_session;
}

void ProgramTest::launch(const std::vector<std::string>& args)
{
    app.emplace(desktop().start(program(), args));
    window = desktop().findClient(caption);
    driver.emplace(desktop(), window);
}

void ProgramTest::waitShown()
{
    const xt::Desktop& d = desktop();
    if (const xt::Display* x = d.x11()) {
        ASSERT_TRUE(d.waitUntil([&] {
            // The rectangle is compared only once the window is mapped and has a frame.
            return x->mapped(window) && x->frameExtents(window) &&
                   x->frameRect(window) == createdFrame;
        })) << "the main window is not shown in its frame at "
            << createdFrame << " but at " << x->frameRect(window);
        return;
    }
    ASSERT_TRUE(d.waitUntil([&] {
        const xt::Rect frame = d.frameRect(window);
        return d.mapped(window) && frame.width == createdFrame.width &&
               frame.height == createdFrame.height;
    })) << "the main window is not shown at the created size "
        << createdFrame.width << "x" << createdFrame.height << " but at " << d.frameRect(window);
    // sway lists the size it gives a window before the program has drawn it.
    ASSERT_TRUE(screenShows(d, d.clientRect(window), whiteAroundButton));
}

void ProgramTest::TearDown()
{
    // Empty when the test never launched the program.
    if (app) {
        EXPECT_EQ(app->out(), "");
        EXPECT_EQ(app->err(), "");
    }
}

// The field's top left is pure red, the hue at 0 and saturation full, and from there the top
// row runs on through the hues; the red swatch is framed on the right instead.
std::optional<xt::Rect> findField(const xt::Image& image)
{
    constexpr xt::Rgb red = 0xFF0000;
    for (int y = 1; y + 1 < image.height(); ++y) {
        for (int x = 1; x + 1 < image.width(); ++x) {
            const xt::Rgb edge = image.pixel(x - 1, y);
            if (image.pixel(x, y) != red || image.pixel(x, y - 1) != edge || edge == red) {
                continue;
            }
            int right = x;
            while (right < image.width() && image.pixel(right, y) != edge) {
                ++right;
            }
            int bottom = y;
            // Down the middle, clear of the ring in the bottom left corner.
            const int middle = (x + right) / 2;
            while (bottom < image.height() && image.pixel(middle, bottom) != edge) {
                ++bottom;
            }
            if (right - x > 100 && bottom - y > 100) {
                return xt::Rect::fromEdges(x, y, right, bottom);
            }
        }
    }
    return std::nullopt;
}

}  // namespace e2e
