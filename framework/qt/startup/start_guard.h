// While the toolkit starts, its messages are held back: when it cannot reach a window system it
// writes several lines, ends with advice to reinstall and aborts, where one true line and an
// exit code are what a user needs.
#pragma once

#include <string>
#include <vector>

#include <QString>
#include <QtGlobal>

#include "fw/start_checks.h"
#include "fw/startup_options.h"

namespace fw {

class StartGuard
{
public:
    // The line a failure prints is in the language `tr` gives.
    StartGuard(std::string program, const StartupOptions& options, Translate tr);
    StartGuard(const StartGuard&) = delete;
    StartGuard& operator=(const StartGuard&) = delete;
    StartGuard(StartGuard&&) = delete;
    StartGuard& operator=(StartGuard&&) = delete;
    // Hands what was held back to the usual handler.
    ~StartGuard();

private:
    struct Held
    {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static StartGuard*& active() noexcept;
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
    [[noreturn]] void fail() const;
    [[noreturn]] void end(const StartFailure& failure) const;

    std::string m_program;
    const StartupOptions& m_options;
    Translate m_tr;
    QtMessageHandler m_previous = nullptr;
    std::vector<Held> m_held;
};

}  // namespace fw
