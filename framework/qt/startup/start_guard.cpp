#include "startup/start_guard.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "fw/start_checks.h"

namespace fw {

namespace {

// The value of the toolkit option `name` as it was handed on, if given.
std::string toolkitOption(const StartupOptions& options, std::string_view name)
{
    const auto& args = options.toolkitArgs;
    const auto found = std::find(args.begin(), args.end(), "-" + std::string(name));
    return found != args.end() && found + 1 != args.end() ? *(found + 1) : std::string();
}

// The toolkit names the platform it tried in its own messages; the last one named is the one
// that failed last.
std::string platformTried(const std::vector<QString>& texts, const StartupOptions& options)
{
    static const QLatin1String marker("Qt platform plugin \"");
    std::string platform;
    for (const QString& text : texts) {
        if (const auto at = text.indexOf(marker); at >= 0) {
            const auto from = at + marker.size();
            platform = text.mid(from, text.indexOf(QLatin1Char('"'), from) - from).toStdString();
        }
    }
    if (platform.empty()) {
        platform = toolkitOption(options, "platform");
    }
    if (platform.empty()) {
        platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("xcb")).toStdString();
    }
    return platform;
}

std::string displayTried(const std::string& platform, const StartupOptions& options)
{
    if (platform == "xcb") {
        const std::string given = toolkitOption(options, "display");
        return given.empty() ? qEnvironmentVariable("DISPLAY").toStdString() : given;
    }
    if (platform == "wayland") {
        return qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0")).toStdString();
    }
    return {};
}

bool anyContains(const std::vector<QString>& texts, const char* what)
{
    return std::any_of(texts.begin(), texts.end(),
                       [&](const QString& t) { return t.contains(QLatin1String(what)); });
}

}  // namespace

StartGuard::StartGuard(std::string program, const StartupOptions& options, Translate tr)
    : m_program(std::move(program)),
      m_options(options),
      m_tr(std::move(tr)),
      m_previous(qInstallMessageHandler(&StartGuard::handle))
{
    active() = this;
}

StartGuard::~StartGuard()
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

StartGuard*& StartGuard::active() noexcept
{
    // The toolkit's message handler is a plain function: it finds its guard here.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): see above
    static StartGuard* guard = nullptr;
    return guard;
}

void StartGuard::handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    StartGuard* self = active();
    if (self == nullptr) {
        qt_message_output(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        self->m_held.push_back({type, QByteArray(context.category), text});
        return;
    }
    self->fail();
}

void StartGuard::fail() const
{
    std::vector<QString> texts;
    texts.reserve(m_held.size());
    for (const Held& h : m_held) {
        texts.push_back(h.text);
    }
    StartFailure failure;
    failure.platform = platformTried(texts, m_options);
    failure.display = displayTried(failure.platform, m_options);
    // In a Wayland session the toolkit tries Wayland first, and says so when it has no plugin.
    failure.noWaylandPlugin = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                              anyContains(texts, "Could not find the Qt platform plugin \"wayland");
    if (anyContains(texts, "could not connect to display") ||
        anyContains(texts, "Failed to create wl_display")) {
        failure.cause = StartFailure::Cause::NoConnection;
    } else if (anyContains(texts, "Could not find the Qt platform plugin")) {
        failure.cause = StartFailure::Cause::NoPlugin;
    } else {
        // The toolkit's last word only says to reinstall; the first held one says what failed.
        const auto first = std::find_if(texts.begin(), texts.end(), [](const QString& t) {
            return !t.contains(QLatin1String("Qt platform plugin"));
        });
        if (first != texts.end()) {
            failure.detail = first->section(QLatin1Char('\n'), 0, 0).trimmed().toStdString();
        }
    }
    std::fprintf(stderr, "%s: %s\n", m_program.c_str(), cannotStartLine(failure, m_tr).c_str());
    std::fflush(stderr);
    std::_Exit(ExitCannotStart);
}

}  // namespace fw
