// The colour dialog opened and closed as fast as it can be, on a real Wayland compositor (the
// bed's headless sway), with the machine's other cores kept busy. A dialog that goes while the
// compositor is still answering for its last frame meets the toolkit's frame thread, which
// handles that answer with no lock against the hide (Qt 6.4): the toolkit then prints its mutex
// errors, or aborts in the Wayland client library.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include "dialog/colour_dialog_window.h"
#include "fw/app.h"
#include "fw/custom_colours.h"
#include "fw/dialog_state.h"
#include "xt/sway_session.h"

namespace {

class TestApp : public CWinApp
{};

TestApp testApp;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): the layer's one

// What the toolkit says, kept for the test to read.
std::mutex heardLock;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): the handler's
std::vector<std::string> heard;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): same

void listen(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text)
{
    const std::lock_guard lock(heardLock);
    heard.push_back(text.toStdString());
}

// Busy loops on every core but one, for as long as it lives: the race needs a loaded machine.
class Load
{
public:
    Load()
    {
        const unsigned cores = std::max(2U, std::thread::hardware_concurrency());
        for (unsigned i = 1; i < cores; ++i) {
            m_threads.emplace_back([this] {
                while (!m_stop.load(std::memory_order_relaxed)) {
                }
            });
        }
    }
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;
    Load(Load&&) = delete;
    Load& operator=(Load&&) = delete;
    ~Load() { m_stop = true; }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::jthread> m_threads;  // joined after m_stop is set
};

bool processUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.hasExpired(5000)) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

TEST(WaylandCloseSoak, DialogsClosedAsTheyDrawLeaveTheToolkitQuiet)
{
    constexpr int openings = 2000;
    const Load load;
    fw::colour::DialogState state(0, 0, fw::colour::processCustomColours());
    for (int opening = 0; opening < openings; ++opening) {
        fw::ColourDialogWindow window(state, nullptr);
        window.show();
        ASSERT_TRUE(processUntil([&] {
            return window.windowHandle() != nullptr && window.windowHandle()->isExposed();
        })) << "opening "
            << opening << " was never shown";
        // A new frame is asked for, and the dialog goes before the compositor has answered.
        state.setRgb(static_cast<COLORREF>(opening) * 0x010203U);
        window.update();
        QCoreApplication::processEvents();
        // The compositor answers within a frame; the close is tried at every moment of it.
        std::this_thread::sleep_for(std::chrono::microseconds(opening * 997 % 17000));
        window.reject();
    }
    const std::lock_guard lock(heardLock);
    EXPECT_EQ(heard, std::vector<std::string>{});
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    const xt::SwaySession sway;
    for (const auto& [name, value] : sway.environment()) {
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    ::setenv("QT_QPA_PLATFORM", "wayland", 1);
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    qInstallMessageHandler(&listen);
    QApplication toolkit(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int result = RUN_ALL_TESTS();
    // Ends as the program does on Wayland: the toolkit's connection is not taken down.
    std::fflush(nullptr);
    std::_Exit(result);
}
