// Five hundred openings of the colour dialog from the main window's button, each answered with
// a colour of its own: memory stays flat, no dialog is left behind, and the window takes each
// accepted colour.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "colour_frame.h"
#include "cycle_colours.h"
#include "fw/app.h"
#include "fw/colour_model.h"
#include "ip/dialog_driver.h"
#include "proc.h"
#include "window/native_window.h"

namespace rel {
namespace {

COLORREF colourOfCycle(int cycle)
{
    const std::uint32_t rgb = cycleColour(cycle);
    return RGB(static_cast<BYTE>(rgb >> 16U), static_cast<BYTE>(rgb >> 8U), static_cast<BYTE>(rgb));
}

// Picks `colour` in the dialog the way a user with a keyboard would: open the editor, type the
// colour's text, press Enter.
void answerWith(QWidget& window, COLORREF colour)
{
    auto& define = dynamic_cast<QPushButton&>(ip::child(window, "defineButton"));
    if (!ip::child(window, "editor").isVisible() && define.isEnabled()) {
        QTest::mouseClick(&define, Qt::LeftButton);
    }
    QLineEdit& text = ip::lineEdit(window, "colourText");
    ip::typeInto(text, QString::fromStdString(fw::colour::formatColourText(colour)));
    QTest::keyClick(&text, Qt::Key_Return);
}

TEST(Soak, FiveHundredAcceptedOpeningsKeepMemoryFlatAndLeaveOnlyTheMainWindow)
{
    constexpr int cycles = 500;
    constexpr int settled = 50;  // caches and pools have grown to size by then
    // The frame deletes itself once its window is gone.
    auto* frame = new CColourFrame;  // NOLINT(cppcoreguidelines-owning-memory): see above
    frame->ShowWindow(SW_SHOWNORMAL);
    auto& button = dynamic_cast<QPushButton&>(frame->m_button.m_hWnd->widget());

    std::vector<std::string> wrong;
    long rssSettled = 0;
    long rssEnd = 0;
    int openings = 0;
    int windowsLeft = -1;
    int cycle = 0;
    std::function<void()> step;
    step = [&] {
        ++cycle;
        const COLORREF colour = colourOfCycle(cycle);
        QTimer::singleShot(0, [&, colour] {
            if (QWidget* window = QApplication::activeModalWidget()) {
                ++openings;
                answerWith(*window, colour);
            }
        });
        button.click();
        if (frame->m_color != colour) {
            wrong.push_back("cycle " + std::to_string(cycle) + ": " +
                            fw::colour::formatColourText(frame->m_color) + " instead of " +
                            fw::colour::formatColourText(colour));
        }
        if (cycle == settled) {
            rssSettled = residentKb(::getpid());
        }
        if (cycle < cycles) {
            // Through the loop, so that what the last dialog left for later is done first.
            QTimer::singleShot(0, step);
            return;
        }
        rssEnd = residentKb(::getpid());
        windowsLeft = static_cast<int>(QApplication::topLevelWidgets().size());
        frame->SendMessage(WM_CLOSE);
    };

    CWinApp* app = fw::currentApp();
    app->m_pMainWnd = frame;
    QTimer::singleShot(0, step);
    EXPECT_EQ(app->Run(), 0);

    EXPECT_EQ(openings, cycles);
    EXPECT_EQ(wrong, std::vector<std::string>{});
    EXPECT_EQ(windowsLeft, 1) << "top-level windows besides the main one are left";
    const long growth = rssEnd - rssSettled;
    RecordProperty("rss_growth_kb", static_cast<int>(growth));
    std::cout << "VmRSS " << rssSettled << " kB after " << settled << " openings, " << rssEnd
              << " kB after " << cycles << ": " << growth << " kB more\n";
#if defined(__SANITIZE_ADDRESS__)
    std::cout << "(not judged: AddressSanitizer holds freed memory back on purpose)\n";
#else
    EXPECT_LE(growth, 256);
#endif
}

}  // namespace
}  // namespace rel
