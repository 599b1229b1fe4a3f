#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <xcb/xcb.h>
#include <QApplication>
#include <QMetaObject>

#include "backend.h"
#include "fw/app.h"
#include "fw/colour_dialog.h"
#include "fw/startup_options.h"
#include "platform/wayland/wayland_log.h"
#include "platform/x11/lost_window_watch.h"
#include "platform/x11/x11_startup.h"
#include "startup/start_environment.h"
#include "startup/start_guard.h"
#include "startup/toolkit.h"
#include "translations/translations.h"

#ifndef FW_PROGRAM_VERSION
#define FW_PROGRAM_VERSION "0"
#endif

namespace {

std::string baseName(const char* path)
{
    const std::string p = path != nullptr ? path : "";
    const auto slash = p.find_last_of('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

// Standard output that cannot be written is an error, as for any command-line tool: a help
// text that went nowhere must not look like success.
int writeOut(const std::string& program, const std::string& text)
{
    if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) {
        return EXIT_SUCCESS;
    }
    const int error = errno;
    std::fprintf(stderr, "%s: write error: %s\n", program.c_str(), std::strerror(error));
    return fw::ExitCannotStart;
}

}  // namespace

namespace fw {

int runApplication(int argc, char** argv)
{
    const StartupOptions options =
        parseStartupOptions(std::span<const char* const>(argv, static_cast<std::size_t>(argc)));
    const std::string program = baseName(argc > 0 ? argv[0] : nullptr);
    Translations translations;
    switch (options.action) {
        case StartupOptions::Action::Help:
            return writeOut(
                program, usageText(program, [&translations](const char* context, const char* text) {
                    return translations.translate(context, text);
                }));
        case StartupOptions::Action::Version:
            return writeOut(program, program + " " + FW_PROGRAM_VERSION + "\n");
        case StartupOptions::Action::Error:
            std::fprintf(stderr, "%s: %s (try '%s --help')\n", program.c_str(),
                         options.error.c_str(), program.c_str());
            return ExitUsage;
        case StartupOptions::Action::Run:
            break;
    }

    if (const auto refusal = prepareToStart()) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), refusal->line.c_str());
        return refusal->exitCode;
    }
    CWinApp* app = currentApp();
    if (app == nullptr) {
        std::fprintf(stderr, "%s: no application object\n", program.c_str());
        return EXIT_FAILURE;
    }
    app->m_derivedName = program;
    if (app->m_pszAppName == nullptr) {
        app->m_pszAppName = app->m_derivedName.c_str();
    }

    // The toolkit keeps references to argc and argv for its whole life.
    std::vector<std::string> args = options.toolkitArgs;
    std::vector<char*> toolkitArgv;
    toolkitArgv.reserve(args.size() + 1);
    for (std::string& a : args) {
        toolkitArgv.push_back(a.data());
    }
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = static_cast<int>(args.size());

    X11StartupProbe startup(args);
    std::unique_ptr<Toolkit> toolkit;
    {
        const StartGuard guard(program, options);
        fw::routeWaylandLogThroughToolkit();
        toolkit = std::make_unique<Toolkit>(toolkitArgc, toolkitArgv.data(), startup);
    }
    if (const auto refusal = checkScreen()) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), refusal->line.c_str());
        return refusal->exitCode;
    }
    // Gone before the toolkit, which it is registered with.
    LostWindowWatch lostWindows;
    QCoreApplication::instance()->installNativeEventFilter(&lostWindows);
    // The loop ends when the main window is destroyed, not when the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    translations.install();
    QCoreApplication::setApplicationName(QString::fromUtf8(app->m_pszAppName));
    QGuiApplication::setDesktopFileName(QString::fromStdString(program));

    int code = EXIT_SUCCESS;
    if (options.choose) {
        // The dialog alone, in place of the application's windows.
        startup.awaitFontConfiguration();
        const std::optional<std::string> chosen = chooseAlone(*options.choose);
        code = chosen ? writeOut(program, *chosen) : ExitCancelled;
    } else {
        app->m_nCmdShow = options.showCommand;
        const bool started = app->InitApplication() != FALSE && app->InitInstance() != FALSE;
        if (const auto* x11 = toolkit->nativeInterface<QNativeInterface::QX11Application>();
            started && x11 != nullptr && x11->connection() != nullptr) {
            // The main window's map request goes out now, so that the window manager maps it
            // while the font database for the first paint is built.
            xcb_flush(x11->connection());
        }
        startup.awaitFontConfiguration();
        code = started ? app->Run() : app->ExitInstance();
    }
    // Windows destroyed during the last turn of the loop are still waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (fw::toolkitOnWayland()) {
        // The toolkit's Wayland connection (Qt 6.4) can deadlock as it is taken down: its event
        // thread waits for a read the main thread prepared and never finishes, and the process
        // hangs after its window has closed. Everything of the program's own is gone by now,
        // and nothing of the toolkit's is left to save, so the process ends here.
        std::fflush(nullptr);
        std::_Exit(code);
    }
    // The start-up guard took itself off the message handler as its block ended; the analyser
    // loses that once the application's calls are out of its sight.
    // NOLINTNEXTLINE(clang-analyzer-core.StackAddressEscape)
    return code;
}

}  // namespace fw

// --- What the core asks of the loop ---

namespace fw::backend {

void postQuit(int code)
{
    // Posted, like a quit message: whatever is being handled now finishes first.
    if (QCoreApplication* core = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(core, "exit", Qt::QueuedConnection, Q_ARG(int, code));
    }
}

int runLoop()
{
    return QCoreApplication::exec();
}

}  // namespace fw::backend
