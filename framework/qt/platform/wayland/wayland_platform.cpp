#include "platform/wayland/wayland_platform.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/wayland/last_frame.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace fw {

namespace {

// The Wayland plugin applies a change of keyboard focus only after a round trip, and from the
// last change it saw: a second click on the blocked window while the compositor was still
// giving the keyboard back to the dialog reads as no change at all, and nothing would hand it
// back again. So each hand-back looks once more a little later, a few times at most: a
// compositor whose policy refuses activation is not asked without end.
constexpr int handBackTries = 3;
constexpr std::chrono::milliseconds handBackWait{100};

// Looks again, `tries` times at most, while `blocked` still has the keyboard.
void lookAgain(QWidget& blocked, int tries)
{
    if (tries <= 0) {
        return;
    }
    // Gone with the blocked window, if it goes first. The compositor's focus counts, not the
    // toolkit's active window, which is the dialog's from the start.
    QTimer::singleShot(handBackWait, &blocked, [&blocked, tries] {
        QWidget* modal = QApplication::activeModalWidget();
        const QWindow* native = blocked.windowHandle();
        if (native != nullptr && native->isActive() && modal != nullptr && modal != &blocked &&
            modal->isVisible()) {
            modal->activateWindow();
            lookAgain(blocked, tries - 1);
        }
    });
}

}  // namespace

bool WaylandPlatform::toolkitDrawsDecorations(const QWidget* shown) const
{
    // The compositor tells nothing of decorations it draws itself, so the toolkit counts none
    // around a window; its own it knows.
    const QWindow* native = shown != nullptr ? shown->windowHandle() : nullptr;
    return native != nullptr && !native->frameMargins().isNull();
}

void WaylandPlatform::handBackKeyboard(QWidget& blocked, QWidget& modal)
{
    modal.activateWindow();
    lookAgain(blocked, handBackTries - 1);
}

void WaylandPlatform::awaitLastFrame(QWidget& window)
{
    awaitFrameThread(window);
}

int WaylandPlatform::endRun(int code)
{
    // Qt 6.4's Wayland connection can deadlock as it is taken down: its event thread waits for a
    // read the main thread prepared and never finishes, and the process hangs after its window
    // has closed. Everything of the program's own is gone by now, and nothing of the toolkit's is
    // left to save, so the process ends here.
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // Ending here skips the leak check that a return from main() runs.
    __lsan_do_leak_check();
#endif
    std::_Exit(code);
}

}  // namespace fw
