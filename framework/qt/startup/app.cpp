#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include <QApplication>
#include <QMetaObject>

#include "backend.h"
#include "fw/app.h"
#include "fw/colour_dialog.h"
#include "fw/startup_options.h"
#include "platform/early_start.h"
#include "platform/platform.h"
#include "startup/start_environment.h"
#include "startup/start_guard.h"
#include "startup/toolkit.h"
#include "translations/translations.h"

#ifndef FW_PROGRAM_VERSION
#define FW_PROGRAM_VERSION "0"
#endif

namespace fw {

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
    // A pipe with no reader is such an output too, and is said as one rather than ending the
    // process without a word.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) {
        return EXIT_SUCCESS;
    }
    const int error = errno;
    std::fprintf(stderr, "%s: write error: %s\n", program.c_str(), std::strerror(error));
    return ExitCannotStart;
}

int refuse(const std::string& program, const StartRefusal& refusal)
{
    std::fprintf(stderr, "%s: %s\n", program.c_str(), refusal.line.c_str());
    return refusal.exitCode;
}

// The exit code of a command line that asks for no run: help, the version, or a usage error.
std::optional<int> answerWithoutRunning(const StartupOptions& options, const std::string& program,
                                        const Translate& tr)
{
    switch (options.action) {
        case StartupOptions::Action::Help:
            return writeOut(program, usageText(program, tr));
        case StartupOptions::Action::Version:
            return writeOut(program, program + " " + FW_PROGRAM_VERSION + "\n");
        case StartupOptions::Action::Error:
            std::fprintf(stderr, "%s: %s\n", program.c_str(),
                         usageErrorLine(options.error, program, tr).c_str());
            return ExitUsage;
        case StartupOptions::Action::Run:
            break;
    }
    return std::nullopt;
}

// The toolkit, started with its messages held back so that a failure to start says one line,
// and the platform it chose.
std::unique_ptr<Toolkit> startToolkit(ToolkitArguments& args, const std::string& program,
                                      const StartupOptions& options, const Translate& tr)
{
    std::unique_ptr<EarlyStart> early = Platform::prepare(args.list());
    std::unique_ptr<Toolkit> toolkit;
    {
        const StartGuard guard(program, options, tr);
        toolkit = std::make_unique<Toolkit>(args);
    }
    Platform::choose(std::move(early));
    return toolkit;
}

void configureToolkit(const CWinApp& app, const std::string& program, Translations& translations)
{
    // The loop ends when the main window is destroyed, not when the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    translations.install();
    QCoreApplication::setApplicationName(QString::fromUtf8(app.m_pszAppName));
    QGuiApplication::setDesktopFileName(QString::fromStdString(program));
}

// The application's own start and its loop; the exit code of the run.
int runInstance(CWinApp& app, int showCommand)
{
    Platform& platform = Platform::current();
    app.m_nCmdShow = showCommand;
    const bool started = app.InitApplication() != FALSE && app.InitInstance() != FALSE;
    if (started) {
        // The main window's map request goes out now, so that the window system maps it while
        // the font database for the first paint is built.
        platform.flush();
    }
    platform.finishStart();
    const int code = started ? app.Run() : app.ExitInstance();
    // Windows destroyed during the last turn of the loop are still waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

// --choose: the dialog alone, in place of the application's windows; the exit code of the run.
int runChooser(const ChooseOptions& options, const std::string& program)
{
    Platform::current().finishStart();
    const std::optional<std::string> chosen = chooseAlone(options);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return chosen ? writeOut(program, *chosen) : ExitCancelled;
}

}  // namespace

int runApplication(int argc, char** argv)
{
    // Every line before the toolkit runs is in the user's language too.
    Translations translations;
    const Translate tr = [&translations](const char* context, const char* text) {
        return translations.translate(context, text);
    };
    const StartupOptions options =
        parseStartupOptions(std::span<const char* const>(argv, static_cast<std::size_t>(argc)), tr);
    const std::string program = baseName(argc > 0 ? argv[0] : nullptr);
    if (const auto answered = answerWithoutRunning(options, program, tr)) {
        return *answered;
    }
    if (const auto refusal = prepareToStart(program, options.toolkitArgs, tr)) {
        return refuse(program, *refusal);
    }
    CWinApp* app = currentApp();
    if (app == nullptr) {
        std::fprintf(stderr, "%s: no application object\n", program.c_str());
        return EXIT_FAILURE;
    }
    // Named after the program, unless it names itself.
    app->m_derivedName = program;
    if (app->m_pszAppName == nullptr) {
        app->m_pszAppName = app->m_derivedName.c_str();
    }

    ToolkitArguments args(options.toolkitArgs);
    const std::unique_ptr<Toolkit> toolkit = startToolkit(args, program, options, tr);
    if (const auto refusal = checkScreen(tr)) {
        return refuse(program, *refusal);
    }
    configureToolkit(*app, program, translations);
    const int code = options.choose ? runChooser(*options.choose, program)
                                    : runInstance(*app, options.showCommand);
    return Platform::current().endRun(code);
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
