#include "platform/wayland/last_frame.h"

#include <chrono>
#include <thread>

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace fw {

namespace {

// The toolkit's own wait for a frame callback before it counts a window as not shown.
constexpr int frameDeadlineMs = 100;
// The update is posted by the toolkit's frame thread while it still holds the window's frame
// state; the window must outlive that thread's last steps, which take far less than this.
constexpr std::chrono::milliseconds frameThreadGrace{20};

// A window's update request comes once its frame callback is done. A widget window answers one
// by repainting the whole window, which would ask for another frame; it is held back here.
class UpdateRequestCatcher final : public QObject
{
public:
    UpdateRequestCatcher(const QWindow& window, QEventLoop& loop) : m_window(window), m_loop(loop)
    {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_window || event->type() != QEvent::UpdateRequest) {
            return false;
        }
        m_caught = true;
        m_loop.quit();
        return true;
    }

    [[nodiscard]] bool caught() const { return m_caught; }

private:
    const QWindow& m_window;
    QEventLoop& m_loop;
    bool m_caught = false;
};

}  // namespace

void awaitFrameThread(QWidget& window)
{
    QWindow* const handle = window.windowHandle();
    if (handle == nullptr || !handle->isExposed()) {
        return;
    }
    // Nothing more is drawn, so the frame waited for is the last one asked for.
    window.setUpdatesEnabled(false);
    QEventLoop loop;
    UpdateRequestCatcher catcher(*handle, loop);
    handle->installEventFilter(&catcher);
    QTimer::singleShot(frameDeadlineMs, &loop, &QEventLoop::quit);
    handle->requestUpdate();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    handle->removeEventFilter(&catcher);
    if (catcher.caught()) {
        std::this_thread::sleep_for(frameThreadGrace);
    }
}

}  // namespace fw
