// The lines the program lets through from the toolkit: those held back while it starts, and
// the unknown client messages another program can flood it with, as they reach stderr.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <QLoggingCategory>

#include "fw/startup_options.h"
#include "platform/x11/unknown_messages.h"
#include "startup/start_guard.h"

namespace {

Q_LOGGING_CATEGORY(xcbCategory, "qt.qpa.xcb")

// What is written on stderr while it lives, through the toolkit's usual handler.
class CapturedStderr
{
public:
    CapturedStderr() : m_saved(saveStderr())
    {
        const int file = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(file, STDERR_FILENO);
        ::close(file);
    }
    CapturedStderr(const CapturedStderr&) = delete;
    CapturedStderr& operator=(const CapturedStderr&) = delete;
    CapturedStderr(CapturedStderr&&) = delete;
    CapturedStderr& operator=(CapturedStderr&&) = delete;
    ~CapturedStderr()
    {
        restore();
        std::remove(m_path.c_str());
    }

    [[nodiscard]] std::string text()
    {
        restore();
        std::ostringstream all;
        all << std::ifstream(m_path).rdbuf();
        return all.str();
    }

private:
    static int saveStderr()
    {
        std::fflush(stderr);
        return ::dup(STDERR_FILENO);
    }

    void restore()
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
    }

    std::string m_path = testing::TempDir() + "stderr-" + std::to_string(::getpid());
    int m_saved;
};

TEST(MessageLines, HeldStartLinesComeOutAsTheToolkitWritesThem)
{
    CapturedStderr captured;
    {
        const fw::StartupOptions options;
        const fw::StartGuard guard("colour-dialog", options, fw::untranslated);
        // As the toolkit says a failed call, with no category at all.
        qErrnoWarning(EAGAIN, "a line of no category");
        qWarning("a line of the default category");
        qCWarning(xcbCategory, "a line of the X11 platform's");
    }
    EXPECT_EQ(captured.text(),
              "a line of no category (Resource temporarily unavailable)\na line of the default "
              "category\nqt.qpa.xcb: a line of the X11 platform's\n");
}

TEST(MessageLines, UnknownClientMessagesAreSaidOnceInTheProgramsName)
{
    CapturedStderr captured;
    {
        const fw::UnknownMessageLines lines;
        for (int i = 0; i < 3; ++i) {
            qCWarning(xcbCategory) << "Unhandled client message: " << QByteArray("_FIRST");
        }
        qCWarning(xcbCategory) << "Unhandled client message: " << QByteArray("_SECOND");
        qCWarning(xcbCategory, "any other line");
    }
    qCWarning(xcbCategory) << "Unhandled client message: " << QByteArray("_AFTER");
    const std::string text = captured.text();
    EXPECT_NE(text.find(": ignoring client messages of types it does not know, the first "
                        "\"_FIRST\"\nqt.qpa.xcb: any other line\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("_SECOND"), std::string::npos) << text;
    // Gone with the platform, it lets the toolkit's lines through again.
    EXPECT_NE(text.find("qt.qpa.xcb: Unhandled client message:  \"_AFTER\"\n"), std::string::npos)
        << text;
}

}  // namespace
