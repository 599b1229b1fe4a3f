// A backend without a display, for the core's own tests: a native window is a record of its
// owner, the loop runs queued tasks, and every request the core makes is written to a log.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fw/wnd.h"

namespace fw {

class PaintSurface
{};

class NativeWindow
{
public:
    explicit NativeWindow(CWnd& owner) noexcept : m_owner(&owner) {}
    [[nodiscard]] CWnd* owner() const noexcept { return m_owner; }
    void detach() noexcept { m_owner = nullptr; }

private:
    CWnd* m_owner;
};

}  // namespace fw

namespace fw::test {

struct TestBackend
{
    std::vector<std::unique_ptr<NativeWindow>> windows;
    std::deque<std::function<void()>> tasks;
    std::optional<int> quitCode;
    std::string log;
};

// The one backend of the test program, emptied by reset().
TestBackend& backend();
void reset();

// Gives the window a native window, as creating it would.
HWND attach(CWnd& wnd);

}  // namespace fw::test
