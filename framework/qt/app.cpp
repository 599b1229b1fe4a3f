#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QMetaObject>

#include "backend.h"
#include "fw/app.h"
#include "fw/startup_options.h"
#include "translations.h"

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

// While the toolkit starts, its messages are held back: when it cannot reach a display it
// writes several lines and then aborts, where one line and an exit code are what a user needs.
class StartupGuard
{
public:
    explicit StartupGuard(std::string program)
        : m_program(std::move(program)), m_previous(qInstallMessageHandler(&StartupGuard::handle))
    {
        active() = this;
    }
    StartupGuard(const StartupGuard&) = delete;
    StartupGuard& operator=(const StartupGuard&) = delete;
    StartupGuard(StartupGuard&&) = delete;
    StartupGuard& operator=(StartupGuard&&) = delete;

    // Hands what was held back to the usual handler.
    ~StartupGuard()
    {
        qInstallMessageHandler(m_previous);
        active() = nullptr;
        for (const Held& h : m_held) {
            const QMessageLogContext context(nullptr, 0, nullptr, h.category.constData());
            if (m_previous != nullptr) {
                m_previous(h.type, context, h.text);
            } else {
                qt_message_output(h.type, context, h.text);
            }
        }
    }

private:
    struct Held
    {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static StartupGuard*& active() noexcept
    {
        // The toolkit's message handler is a plain function: it finds its guard here.
        // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
        static StartupGuard* guard = nullptr;
        return guard;
    }

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        StartupGuard* self = active();
        if (self == nullptr) {
            qt_message_output(type, context, text);
            return;
        }
        if (type != QtFatalMsg) {
            self->m_held.push_back({type, QByteArray(context.category), text});
            return;
        }
        bool noDisplay = false;
        for (const Held& h : self->m_held) {
            noDisplay = noDisplay || h.text.contains(QLatin1String("connect to display"));
        }
        std::string line;
        if (noDisplay) {
            const QString display = qEnvironmentVariable("DISPLAY");
            line = display.isEmpty() ? "cannot open display: DISPLAY is not set"
                                     : "cannot open display " + display.toStdString();
        } else {
            line = "cannot start the window system: " +
                   text.section(QLatin1Char('\n'), 0, 0).toStdString();
        }
        std::fprintf(stderr, "%s: %s\n", self->m_program.c_str(), line.c_str());
        std::fflush(stderr);
        std::_Exit(fw::ExitNoDisplay);
    }

    std::string m_program;
    QtMessageHandler m_previous = nullptr;
    std::vector<Held> m_held;
};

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
            std::fputs(usageText(program,
                                 [&translations](const char* context, const char* text) {
                                     return translations.translate(context, text);
                                 })
                           .c_str(),
                       stdout);
            return 0;
        case StartupOptions::Action::Version:
            std::printf("%s %s\n", program.c_str(), FW_PROGRAM_VERSION);
            return 0;
        case StartupOptions::Action::Error:
            std::fprintf(stderr, "%s: %s (try '%s --help')\n", program.c_str(),
                         options.error.c_str(), program.c_str());
            return ExitUsage;
        case StartupOptions::Action::Run:
            break;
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

    std::unique_ptr<QApplication> toolkit;
    {
        const StartupGuard guard(program);
        toolkit = std::make_unique<QApplication>(toolkitArgc, toolkitArgv.data());
    }
    // The loop ends when the main window is destroyed, not when the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    translations.install();
    QCoreApplication::setApplicationName(QString::fromUtf8(app->m_pszAppName));
    QGuiApplication::setDesktopFileName(QString::fromStdString(program));

    app->m_nCmdShow = options.showCommand;
    const int code = app->InitApplication() != FALSE && app->InitInstance() != FALSE
                         ? app->Run()
                         : app->ExitInstance();
    // Windows destroyed during the last turn of the loop are still waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
