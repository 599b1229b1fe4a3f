// The main() of the in-process test programs: an application object of their own, on the
// toolkit's offscreen platform unless the environment names another.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

#include "fw/app.h"

namespace {

class TestApp : public CWinApp
{};

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the one application object
TestApp testApp;

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Kept off any session bus the machine has, so that what the dialog finds there (its screen
    // picker asks the desktop portal) is the same everywhere: nothing.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QApplication toolkit(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
