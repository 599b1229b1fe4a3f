// Orca, the screen reader, on a session's accessibility bus, its speech captured as text: a
// private speech-dispatcher whose one output module writes each message it is given to a file,
// so that a test hears what a user would. Orca runs in English whatever the program speaks, and
// writes its debug log, which shows what it could not speak.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "xt/process.h"
#include "xt/temp_dir.h"
#include "xt/wait.h"

namespace xt {

class Session;

class ScreenReader
{
public:
    // The session's accessibility must have been started. Returns once Orca has said it is on;
    // throws Error, with what the two daemons wrote, if it does not.
    explicit ScreenReader(const Session& session);
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // Everything spoken so far, one message a line.
    [[nodiscard]] std::string transcript() const;
    // The place in the transcript that later phrases are looked for after.
    [[nodiscard]] std::size_t mark() const { return transcript().size(); }
    // What was spoken after `mark`, messages joined by a space: a screen reader may split one
    // sentence across messages.
    [[nodiscard]] std::string heardSince(std::size_t mark) const;
    // Whether every phrase has been heard after `mark`, in any order, within the timeout.
    [[nodiscard]] bool waitToHear(std::size_t mark, const std::vector<std::string>& phrases,
                                  Duration timeout = Duration{8000}) const;
    // Returns once nothing new has been spoken for `quiet` (or `timeout` has passed).
    void waitQuiet(Duration quiet = Duration{700}, Duration timeout = Duration{8000}) const;

    // The lines of Orca's debug log that hold `text`, for checks on what it dropped.
    [[nodiscard]] std::vector<std::string> logLines(std::string_view text) const;

private:
    TempDir m_dir{"xt-orca"};
    Process m_speech;
    Process m_orca;
};

}  // namespace xt
