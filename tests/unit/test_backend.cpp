#include "test_backend.h"

#include <utility>

#include "backend.h"

namespace fw::test {

TestBackend& backend()
{
    // The core's backend is a set of free functions; their state lives here.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the backend's one state
    static TestBackend state;
    return state;
}

void reset()
{
    backend() = TestBackend{};
}

HWND attach(CWnd& wnd)
{
    wnd.m_hWnd = backend().windows.emplace_back(std::make_unique<NativeWindow>(wnd)).get();
    return wnd.m_hWnd;
}

}  // namespace fw::test

namespace fw::backend {

void destroyWindow(HWND window)
{
    test::backend().log += "destroyWindow ";
    CWnd* owner = window->owner();
    if (owner == nullptr) {
        return;
    }
    owner->SendMessage(WM_DESTROY);
    // The owner may delete itself here.
    owner->SendMessage(WM_NCDESTROY);
    window->detach();
}

void abandonWindow(HWND window)
{
    test::backend().log += "abandonWindow ";
    window->owner()->m_hWnd = nullptr;
    window->detach();
}

bool eraseBackground(HWND /*window*/, HDC /*dc*/)
{
    test::backend().log += "eraseBackground ";
    return true;
}

HDC beginPaint(HWND /*window*/, PAINTSTRUCT& ps)
{
    test::backend().log += "beginPaint ";
    ps = PAINTSTRUCT{};
    return nullptr;
}

void postQuit(int code)
{
    test::backend().log += "postQuit(" + std::to_string(code) + ") ";
    test::backend().quitCode = code;
}

int runLoop()
{
    test::TestBackend& b = test::backend();
    while (!b.quitCode.has_value()) {
        if (b.tasks.empty()) {
            return -1;  // nothing left that could end the loop
        }
        const std::function<void()> task = std::move(b.tasks.front());
        b.tasks.pop_front();
        task();
    }
    return *std::exchange(b.quitCode, std::nullopt);
}

}  // namespace fw::backend
