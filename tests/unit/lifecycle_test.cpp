// A window's life through the core alone: close, destroy, the frame's deletion and the end of
// the loop, on the test backend.
#include <string>

#include <gtest/gtest.h>

#include "fw/app.h"
#include "fw/wnd.h"
#include "test_backend.h"

namespace {

class TestApp : public CWinApp
{};

// Records what reaches it, in the order it arrives, into a log that outlives it.
template <class Window>
class Recording : public Window
{
public:
    explicit Recording(std::string& log) : m_log(&log) {}
    ~Recording() override { *m_log += "deleted "; }

protected:
    void OnDestroy() { *m_log += "WM_DESTROY "; }

    void PostNcDestroy() override
    {
        *m_log += "PostNcDestroy ";
        Window::PostNcDestroy();
    }

    [[nodiscard]] const fw::MsgMap* GetMessageMap() const override { return &messageMap; }

private:
    std::string* m_log;
    static const fw::MsgEntry entries[];
    static const fw::MsgMap messageMap;
    friend consteval fw::TableOf<Recording> tableOf(const Recording* /*unused*/,
                                                    fw::NotFrom<Recording> /*unused*/)
    {
        return {&messageMap};
    }
};

// The table is const; the check misreads a template's static member as a variable.
template <class Window>
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): see above
constinit const fw::MsgEntry Recording<Window>::entries[] = {
    fw::onMessage<WM_DESTROY, &Recording::OnDestroy>(),
    fw::endOfMap(),
};
template <class Window>
constinit const fw::MsgMap Recording<Window>::messageMap =
    fw::messageMapOf<Recording<Window>, Window>(Recording<Window>::entries);

using Frame = Recording<CFrameWnd>;
using Window = Recording<CWnd>;

class Lifecycle : public ::testing::Test
{
protected:
    Lifecycle() { fw::test::reset(); }

    // Heap-allocated, as a frame must be: it deletes itself once its window is gone.
    Frame* newFrame()
    {
        auto* frame = new Frame(log);  // NOLINT(cppcoreguidelines-owning-memory): deletes itself
        fw::test::attach(*frame);
        return frame;
    }

    [[nodiscard]] static const std::string& backendLog() { return fw::test::backend().log; }

    TestApp app;
    std::string log;
};

TEST_F(Lifecycle, ClosingAFrameDestroysItsWindowThenDeletesItOnce)
{
    Frame* frame = newFrame();
    const fw::NativeWindow* const native = frame->m_hWnd;
    EXPECT_EQ(frame->SendMessage(WM_CLOSE), 0);
    EXPECT_EQ(log, "WM_DESTROY PostNcDestroy deleted ");
    EXPECT_EQ(backendLog(), "destroyWindow ");
    EXPECT_EQ(native->owner(), nullptr);
}

TEST_F(Lifecycle, TheMainWindowsEndClearsItAndEndsTheLoopWithZero)
{
    Frame* mainFrame = newFrame();
    Frame* other = newFrame();
    app.m_pMainWnd = mainFrame;
    std::string whenOtherWent;
    auto& tasks = fw::test::backend().tasks;
    tasks.emplace_back([&] {
        other->SendMessage(WM_CLOSE);
        whenOtherWent = log + "| " + backendLog();
    });
    tasks.emplace_back([&] { EXPECT_TRUE(mainFrame->DestroyWindow()); });
    tasks.emplace_back([&] { ADD_FAILURE() << "the loop went on after the quit"; });

    EXPECT_EQ(app.Run(), 0);
    // Another window's end leaves the loop and the main window alone.
    EXPECT_EQ(whenOtherWent, "WM_DESTROY PostNcDestroy deleted | destroyWindow ");
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(log, "WM_DESTROY PostNcDestroy deleted WM_DESTROY PostNcDestroy deleted ");
    EXPECT_EQ(backendLog(), "destroyWindow destroyWindow postQuit(0) ");
}

TEST_F(Lifecycle, AWindowThatIsNotAFrameOutlivesItsWindow)
{
    Window window(log);
    EXPECT_FALSE(window.DestroyWindow());
    fw::test::attach(window);
    EXPECT_TRUE(window.DestroyWindow());
    EXPECT_EQ(window.m_hWnd, nullptr);
    EXPECT_FALSE(window.DestroyWindow());
    EXPECT_EQ(log, "WM_DESTROY PostNcDestroy ");
    EXPECT_EQ(backendLog(), "destroyWindow ");
}

TEST_F(Lifecycle, MessagesNoTableClaimsGetTheDefaultHandling)
{
    struct Case
    {
        UINT message;
        bool withDc;
        LRESULT result;
        const char* backend;
        const char* window;
    };
    fw::PaintSurface surface;
    for (const Case& c : {
             // A window that does not handle its close is destroyed.
             Case{WM_CLOSE, false, 0, "destroyWindow ", "WM_DESTROY PostNcDestroy "},
             Case{WM_ERASEBKGND, true, 1, "eraseBackground ", ""},
             Case{WM_ERASEBKGND, false, 0, "", ""},
             // An unhandled paint still validates.
             Case{WM_PAINT, false, 0, "beginPaint ", ""},
             Case{WM_SIZE, false, 0, "", ""},
         }) {
        fw::test::reset();
        log.clear();
        Window window(log);
        fw::test::attach(window);
        const WPARAM wParam = c.withDc ? reinterpret_cast<WPARAM>(&surface) : 0;
        EXPECT_EQ(window.SendMessage(c.message, wParam), c.result) << c.message;
        EXPECT_EQ(backendLog(), c.backend) << c.message;
        EXPECT_EQ(log, c.window) << c.message;
    }
}

TEST_F(Lifecycle, AWindowDestructedWithItsWindowAbandonsItWithoutMessages)
{
    fw::NativeWindow* native = nullptr;
    {
        Window window(log);
        native = fw::test::attach(window);
    }
    EXPECT_EQ(log, "deleted ");
    EXPECT_EQ(backendLog(), "abandonWindow ");
    EXPECT_EQ(native->owner(), nullptr);
}

TEST(Application, RegistersItselfForItsLifetimeAndOnlyOnce)
{
    fw::test::reset();
    EXPECT_EQ(fw::currentApp(), nullptr);
    {
        TestApp app;
        EXPECT_EQ(fw::currentApp(), &app);
        EXPECT_DEATH(TestApp second, "only one application object may exist");
    }
    EXPECT_EQ(fw::currentApp(), nullptr);
    // Without an application, a window's end ends nothing.
    std::string log;
    auto* frame = new Frame(log);  // NOLINT(cppcoreguidelines-owning-memory): deletes itself
    fw::test::attach(*frame);
    frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(log, "WM_DESTROY PostNcDestroy deleted ");
    EXPECT_EQ(fw::test::backend().log, "destroyWindow ");
}

}  // namespace
