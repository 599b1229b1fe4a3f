// The main window and the layer beneath it, driven in-process.
#include <string>

#include <QtGui/qpa/qwindowsysteminterface.h>
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "colour_frame.h"
#include "fw/app.h"
#include "fw/dc.h"
#include "window/modal_keys.h"
#include "window/native_window.h"

namespace {

// Follows the window's handle without a check, so the window must have been created and not yet
// destroyed: DestroyWindow leaves m_hWnd null. Tests that look at a widget after its window has
// gone take a QPointer to it first.
QWidget& widgetOf(CWnd& wnd)
{
    return wnd.m_hWnd->widget();
}

// Drops the alpha byte, because QImage::pixel reports an opaque pixel as 0xFFrrggbb. Expected
// values built with qRgb carry the same 0xFF and have to be masked the same way before they are
// compared.
QRgb pixel(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFFU;
}

// Renders the window the way the toolkit paints it on screen.
QImage render(CWnd& wnd)
{
    return widgetOf(wnd).grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): counts destructors
int destroyedFrames = 0;

// Made with new and never deleted by the tests: the frame deletes itself once its window is
// destroyed, and the destructor counts that. A test must not touch the frame after DestroyWindow
// or a handled close.
class CountingFrame : public CColourFrame
{
public:
    ~CountingFrame() override { ++destroyedFrames; }
    using CColourFrame::OnPaint;
};

// Runs the application's loop with `action` queued, as the main window's owner would.
int runLoopWith(CWnd* mainWnd, const std::function<void()>& action)
{
    CWinApp* app = fw::currentApp();
    app->m_pMainWnd = mainWnd;
    // A zero timer fires only when the loop runs, so the action finds Run already under way and
    // can end it. Called directly, it would close the window before there was a loop to leave.
    QTimer::singleShot(0, action);
    // A guard against a loop that never ends; the test fails on the exit code then.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    return app->Run();
}

TEST(ColourFrame, CreatedHiddenWithItsGeometryAndTexts)
{
    auto* frame = new CountingFrame;  // NOLINT(cppcoreguidelines-owning-memory): deletes itself
    QWidget& w = widgetOf(*frame);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.isWindow());
    EXPECT_EQ(w.windowTitle(), "MFC Colour dialog");
    EXPECT_EQ(frame->m_color, 0x00FFFFFFU);

    const auto& button = dynamic_cast<QPushButton&>(widgetOf(frame->m_button));
    EXPECT_EQ(button.parentWidget(), &w);
    EXPECT_EQ(button.text(), "Colour dialog");
    EXPECT_EQ(button.geometry(), QRect(12, 12, 138, 50));
    EXPECT_TRUE(button.isDefault());
    EXPECT_EQ(frame->m_button.m_hWnd->controlId(), IDC_COLOUR_BUTTON);

    // The outer size is 385 x 175 whatever the offscreen frame adds.
    RECT client{};
    frame->GetClientRect(&client);
    EXPECT_EQ(client.left, 0);
    EXPECT_EQ(client.top, 0);
    EXPECT_EQ(client.right, w.width());
    EXPECT_EQ(client.bottom, w.height());
    EXPECT_LE(w.width(), 385);
    EXPECT_LE(w.height(), 175);
    frame->DestroyWindow();
}

TEST(ColourFrame, PaintFillsTheWholeClientAreaWithTheExactColour)
{
    auto* frame = new CountingFrame;  // NOLINT(cppcoreguidelines-owning-memory): deletes itself
    frame->ShowWindow(SW_SHOWNORMAL);
    for (const COLORREF c : {RGB(255, 255, 255), RGB(255, 0, 0), RGB(0, 0, 255), RGB(1, 2, 3)}) {
        frame->m_color = c;
        frame->Invalidate(TRUE);
        const QImage image = render(*frame);
        const QRgb expected = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
        // Corners and a point beside the button; the button itself is the toolkit's.
        for (const QPoint p : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1),
                               QPoint(160, 30), QPoint(5, image.height() - 1)}) {
            EXPECT_EQ(pixel(image, p.x(), p.y()), expected & 0xFFFFFFU)
                << "colour " << std::hex << c << " at " << std::dec << p.x() << "," << p.y();
        }
    }
    // Enlarged: the new area is filled too and the button stays where it was.
    frame->m_color = RGB(0, 128, 0);
    widgetOf(*frame).resize(900, 700);
    const QImage big = render(*frame);
    EXPECT_EQ(pixel(big, 899, 699), qRgb(0, 128, 0) & 0xFFFFFFU);
    EXPECT_EQ(widgetOf(frame->m_button).geometry(), QRect(12, 12, 138, 50));
    // Smaller than the button: nothing stops it and the button is not moved.
    widgetOf(*frame).resize(40, 20);
    EXPECT_EQ(widgetOf(*frame).size(), QSize(40, 20));
    EXPECT_EQ(widgetOf(frame->m_button).geometry(), QRect(12, 12, 138, 50));
    frame->DestroyWindow();
}

TEST(ColourFrame, ClosingDestroysTheFrameOnceAndEndsTheLoopWithZero)
{
    destroyedFrames = 0;
    auto* frame = new CountingFrame;  // NOLINT(cppcoreguidelines-owning-memory): deletes itself
    frame->ShowWindow(SW_SHOWNORMAL);
    QPointer<QWidget> widget(&widgetOf(*frame));
    QPointer<QWidget> button(&widgetOf(frame->m_button));
    const int code = runLoopWith(frame, [&] { widget->close(); });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(destroyedFrames, 1);
    EXPECT_EQ(fw::currentApp()->m_pMainWnd, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(widget.isNull());
    EXPECT_TRUE(button.isNull());
}

TEST(ColourFrame, DestroyingAWindowThatIsNotTheMainOneLeavesTheLoopRunning)
{
    destroyedFrames = 0;
    auto* mainFrame = new CountingFrame;  // NOLINT(cppcoreguidelines-owning-memory): deletes itself
    auto* other = new CountingFrame;      // NOLINT(cppcoreguidelines-owning-memory): deletes itself
    int framesWhenMainClosed = -1;
    const int code = runLoopWith(mainFrame, [&] {
        other->SendMessage(WM_CLOSE);
        QTimer::singleShot(50, [&] {
            framesWhenMainClosed = destroyedFrames;
            mainFrame->SendMessage(WM_CLOSE);
        });
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(framesWhenMainClosed, 1);
    EXPECT_EQ(destroyedFrames, 2);
}

// A frame that records the messages it gets, to show what the layer sends and when.
class RecordingFrame : public CFrameWnd
{
public:
    // Each handler adds a word and a space, and tests compare the whole string, so an extra,
    // missing or reordered message fails them.
    std::string log;

    RecordingFrame()
    {
        Create(nullptr, "recording", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100));
        // CRect takes corners, not a size: 150 - 12 by 62 - 12 makes a button of 138 x 50. The
        // default-button style is what lets Enter on the window press it.
        m_button.Create("b", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, CRect(12, 12, 150, 62), this,
                        1000);
        m_other.Create("o", WS_CHILD | WS_VISIBLE, CRect(12, 70, 150, 90), this, 1001);
    }
    CButton m_button;
    CButton m_other;

protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        log += "paint ";
    }
    void OnEraseBkgnd() { log += "erase "; }
    void OnButton() { log += "command1000 "; }
    void OnOther() { log += "command1001 "; }
    void OnDestroy() { log += "destroy "; }

    [[nodiscard]] const fw::MsgMap* GetMessageMap() const override { return &messageMap; }

private:
    // Only logs and does not delete the frame, so a RecordingFrame can live on the stack and its
    // log can be read after its window is destroyed.
    void PostNcDestroy() override { log += "gone "; }
    static const fw::MsgEntry entries[];
    static const fw::MsgMap messageMap;
    friend consteval fw::TableOf<RecordingFrame> tableOf(const RecordingFrame* /*unused*/,
                                                         fw::NotFrom<RecordingFrame> /*unused*/)
    {
        return {&messageMap};
    }
};

// The command ids must match those given to the buttons in the constructor; a button whose id is
// not listed here would log nothing. The endOfMap entry stays last.
constinit const fw::MsgEntry RecordingFrame::entries[] = {
    fw::onCommand<BN_CLICKED, 1000, &RecordingFrame::OnButton>(),
    fw::onCommand<BN_CLICKED, 1001, &RecordingFrame::OnOther>(),
    fw::onPaint<&RecordingFrame::OnPaint>(),
    fw::onMessage<WM_ERASEBKGND, &RecordingFrame::OnEraseBkgnd>(),
    fw::onMessage<WM_DESTROY, &RecordingFrame::OnDestroy>(),
    fw::endOfMap(),
};
constinit const fw::MsgMap RecordingFrame::messageMap =
    fw::messageMapOf<RecordingFrame, CFrameWnd>(RecordingFrame::entries);

TEST(Layer, EraseOnlyWhenAsked)
{
    RecordingFrame frame;
    frame.ShowWindow(SW_SHOWNORMAL);
    QWidget& w = widgetOf(frame);
    (void)w.grab();  // the toolkit's own repaint erases
    // No events are processed between showing and grabbing, so the log holds just this one
    // repaint, with the erase ahead of the paint.
    EXPECT_EQ(frame.log, "erase paint ");
    frame.log.clear();
    frame.Invalidate(FALSE);
    (void)w.grab();
    EXPECT_EQ(frame.log, "paint ");
    frame.log.clear();
    frame.Invalidate(TRUE);
    (void)w.grab();
    EXPECT_EQ(frame.log, "erase paint ");
    frame.DestroyWindow();
}

TEST(Layer, ButtonsSendTheirParentTheirCommandThroughItsTable)
{
    RecordingFrame frame;
    frame.ShowWindow(SW_SHOWNORMAL);
    auto& button = dynamic_cast<QPushButton&>(widgetOf(frame.m_button));
    auto& other = dynamic_cast<QPushButton&>(widgetOf(frame.m_other));
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&other, Qt::LeftButton);
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Space);
    // Enter on the window, wherever the focus is, presses the default button.
    other.setFocus();
    QTest::keyClick(&widgetOf(frame), Qt::Key_Return);
    // In order: the click on the first button, the click on the second, Space on the focused first
    // button, then Enter, which reaches the first button although the second has the focus.
    EXPECT_EQ(frame.log, "command1000 command1001 command1000 command1000 ");
    frame.DestroyWindow();
}

// However the click comes (an assistive tool presses buttons without the mouse or the keyboard),
// a window its modal dialog blocks runs no command; a window the dialog does not block does.
struct Blocking
{
    const char* name;
    Qt::WindowModality modality;
    bool overTheFrame;  // else over a window of its own
    // What the frame should have logged after a click while the dialog is showing; empty means the
    // command was held back.
    const char* log;
    friend void PrintTo(const Blocking& b, std::ostream* os) { *os << b.name; }
};

class ModalBlocking : public testing::TestWithParam<Blocking>
{};

TEST_P(ModalBlocking, ButtonsOfABlockedWindowSendNoCommand)
{
    const Blocking& b = GetParam();
    RecordingFrame frame;
    frame.ShowWindow(SW_SHOWNORMAL);
    QWidget elsewhere;
    // The dialog is on the stack but has a parent, which would delete it as its child if it died
    // first. Declared after both possible parents, it is destroyed before them.
    QDialog dialog(b.overTheFrame ? &widgetOf(frame) : &elsewhere);
    // Set before the dialog is shown, because a change of modality on a visible window does not
    // take effect until it is hidden and shown again.
    dialog.setWindowModality(b.modality);
    dialog.show();
    dynamic_cast<QPushButton&>(widgetOf(frame.m_button)).click();
    EXPECT_EQ(frame.log, b.log);

    // Hiding the dialog lifts the block, so the same click must now give the command in every
    // case, including those that expected silence above.
    dialog.hide();
    frame.log.clear();
    dynamic_cast<QPushButton&>(widgetOf(frame.m_button)).click();
    EXPECT_EQ(frame.log, "command1000 ");
    frame.DestroyWindow();
}

// A window-modal dialog blocks its parent's window but not unrelated ones, while an
// application-modal one blocks the frame even from another parent. The names become part of the
// test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Modality, ModalBlocking,
    testing::Values(Blocking{"WindowModalOverTheFrame", Qt::WindowModal, true, ""},
                    Blocking{"WindowModalElsewhere", Qt::WindowModal, false, "command1000 "},
                    Blocking{"ApplicationModalElsewhere", Qt::ApplicationModal, false, ""},
                    Blocking{"Modeless", Qt::NonModal, true, "command1000 "}),
    [](const testing::TestParamInfo<Blocking>& p) { return p.param.name; });

// The compositor's close request reaches a blocked window on Wayland the way QWindow::close()
// does, past the toolkit's own check.
TEST(ModalBlockingClose, IsHeardOnlyOnceTheDialogIsGone)
{
    RecordingFrame frame;
    frame.ShowWindow(SW_SHOWNORMAL);
    QDialog dialog(&widgetOf(frame));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.show();
    frame.log.clear();
    widgetOf(frame).windowHandle()->close();
    EXPECT_EQ(frame.log, "");
    EXPECT_NE(frame.m_hWnd, nullptr);

    dialog.hide();
    widgetOf(frame).windowHandle()->close();
    EXPECT_EQ(frame.log, "destroy gone ");
}

// Keys the window system sends to the blocked frame, as a compositor that keeps the keyboard
// there does.
class KeysOfABlockedWindow : public testing::Test
{
protected:
    RecordingFrame frame;
    QDialog dialog;
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;

    void SetUp() override
    {
        frame.ShowWindow(SW_SHOWNORMAL);
        dialog.setParent(&widgetOf(frame), Qt::Dialog);
        dialog.setWindowModality(Qt::WindowModal);
        // The dialog owns what is made here.
        // NOLINTBEGIN(cppcoreguidelines-owning-memory)
        auto* layout = new QVBoxLayout(&dialog);
        first = new QLineEdit(&dialog);
        second = new QLineEdit(&dialog);
        auto* label = new QLabel(QStringLiteral("&Second"), &dialog);
        // NOLINTEND(cppcoreguidelines-owning-memory)
        label->setBuddy(second);
        layout->addWidget(first);
        layout->addWidget(label);
        layout->addWidget(second);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        first->setFocus();
    }
    void TearDown() override { frame.DestroyWindow(); }

    void press(int key, Qt::KeyboardModifiers modifiers, const QString& text = {})
    {
        QWindow* blocked = widgetOf(frame).windowHandle();
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                blocked, type, key, modifiers, text);
        }
        QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::AllEvents);
    }
};

TEST_F(KeysOfABlockedWindow, GoToTheDialogsFocusWidgetAndMnemonics)
{
    const fw::ModalKeyRouting routing;
    press(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_EQ(first->text(), QStringLiteral("a"));
    press(Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(second->hasFocus());
    press(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(frame.log.find("command"), std::string::npos);
}

TEST_F(KeysOfABlockedWindow, AreDroppedWithoutTheRouting)
{
    press(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    press(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(first->text(), QString());
    EXPECT_TRUE(dialog.isVisible());
}

TEST(Layer, DestroyWindowTellsTheWindowAndDetachesItsChildren)
{
    RecordingFrame frame;
    QPointer<QWidget> widget(&widgetOf(frame));
    EXPECT_TRUE(frame.DestroyWindow());
    EXPECT_EQ(frame.log, "destroy gone ");
    EXPECT_EQ(frame.m_hWnd, nullptr);
    EXPECT_EQ(frame.m_button.m_hWnd, nullptr);
    EXPECT_EQ(frame.m_other.m_hWnd, nullptr);
    // With the handle already cleared there is nothing left to destroy, so a second call is
    // harmless and reports false.
    EXPECT_FALSE(frame.DestroyWindow());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(widget.isNull());
}

TEST(Layer, PaintDcOutsideAPaintRequestPaintsNothing)
{
    RecordingFrame frame;
    {
        CPaintDC dc(&frame);
        EXPECT_EQ(dc.m_hDC, nullptr);
        dc.FillSolidRect(CRect(0, 0, 10, 10), RGB(1, 2, 3));
        // The fill still records its colour as the background colour although there is no device
        // context to draw on.
        EXPECT_EQ(dc.GetBkColor(), RGB(1, 2, 3));
    }
    CPaintDC none(nullptr);
    EXPECT_EQ(none.m_hDC, nullptr);
    frame.DestroyWindow();
}

TEST(Layer, ShowCommandsOnAFrame)
{
    RecordingFrame frame;
    QWidget& w = widgetOf(frame);
    // ShowWindow returns whether the window was visible before the call, not whether it worked:
    // false from the hidden start, then true for the two calls made while it is showing.
    EXPECT_FALSE(frame.ShowWindow(SW_SHOWMAXIMIZED));
    EXPECT_TRUE(w.isMaximized());
    EXPECT_TRUE(frame.ShowWindow(SW_SHOWNORMAL));
    EXPECT_FALSE(w.isMaximized());
    EXPECT_TRUE(frame.ShowWindow(SW_HIDE));
    EXPECT_FALSE(w.isVisible());
    frame.ShowWindow(SW_SHOWMINIMIZED);
    EXPECT_TRUE(w.isMinimized());
    frame.DestroyWindow();
}

}  // namespace
