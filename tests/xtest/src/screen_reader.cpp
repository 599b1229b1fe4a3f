#include "xt/screen_reader.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "xt/session.h"

namespace xt {

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

void writeFile(const fs::path& file, std::string_view text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// speech-dispatcher's configuration: one output module, its generic one running a shell
// command for each message, which appends the message to `speech`. No audio device is needed:
// the module's sound goes to libao's null driver (see the home's .libao).
void configureSpeech(const fs::path& config, const fs::path& speech)
{
    writeFile(config / "speechd.conf",
              "AddModule \"file\" \"sd_generic\" \"file.conf\"\n"
              "DefaultModule file\n"
              "AudioOutputMethod \"libao\"\n"
              "LanguageDefaultModule \"en\" \"file\"\n");
    // sd_generic puts the message, quoted for the shell, where $DATA stands. One message is one
    // line, however long.
    writeFile(config / "modules" / "file.conf",
              R"(GenericExecuteSynth "printf '%s\\n' \'$DATA\' >> )" + speech.string() +
                  "\"\n"
                  "GenericStripPunctChars \"\"\n"
                  "GenericMaxChunkLength 100000\n"
                  "GenericDelimiters \"\"\n"
                  "GenericLanguage \"en\" \"en\" \"utf-8\"\n"
                  "AddVoice \"en\" \"MALE1\" \"x\"\n");
}

Environment readerEnvironment(const Session& session, const fs::path& home)
{
    Environment env = session.environment();
    env["HOME"] = home.string();
    env["XDG_CONFIG_HOME"] = (home / ".config").string();
    env["XDG_DATA_HOME"] = (home / ".local/share").string();
    env["XDG_CACHE_HOME"] = (home / ".cache").string();
    env["LANG"] = "C.UTF-8";
    env.erase("LANGUAGE");
    env.erase("LC_ALL");
    env.erase("LC_MESSAGES");
    return env;
}

}  // namespace

ScreenReader::ScreenReader(const Session& session)
    : m_speech([&] {
          if (!session.accessible()) {
              throw Error("the screen reader needs the session's accessibility bus");
          }
          const fs::path home = m_dir.path() / "home";
          writeFile(home / ".libao", "default_driver=null\n");
          configureSpeech(m_dir.path() / "speechd", m_dir.path() / "speech.txt");
          writeFile(m_dir.path() / "speech.txt", "");
          return Process("speech-dispatcher",
                         {"--run-single", "--timeout", "0", "--communication-method", "unix_socket",
                          "--socket-path", (m_dir.path() / "speechd.sock").string(), "--config-dir",
                          (m_dir.path() / "speechd").string(), "--log-dir", m_dir.path().string()},
                         readerEnvironment(session, home), m_dir.path());
      }()),
      m_orca([&] {
          const fs::path socket = m_dir.path() / "speechd.sock";
          if (!waitUntil([&] { return fs::exists(socket) || !m_speech.running(); },
                         Duration{10000}) ||
              !fs::exists(socket)) {
              throw Error("speech-dispatcher did not come up: " + m_speech.err());
          }
          Environment env = readerEnvironment(session, m_dir.path() / "home");
          env["SPEECHD_ADDRESS"] = "unix_socket:" + socket.string();
          // Orca will not start while its user runs another Orca, which it asks pgrep for; but
          // one per desktop is its rule, and each test's desktop is a private one.
          const fs::path bin = m_dir.path() / "bin";
          writeFile(bin / "pgrep", "#!/bin/sh\nexit 1\n");
          fs::permissions(bin / "pgrep", fs::perms::owner_all);
          env["PATH"] = bin.string() + ":" + env["PATH"];
          return Process("orca",
                         {"--user-prefs", (m_dir.path() / "orca").string(), "--debug-file",
                          (m_dir.path() / "orca.log").string()},
                         env, m_dir.path());
      }())
{
    // Orca's first words; before them it may not have registered for the bus's events yet.
    if (!waitToHear(0, {"Screen reader on"}, Duration{20000})) {
        const std::string log = readAll(m_dir.path() / "orca.log");
        const std::string speech = readAll(m_dir.path() / "speech-dispatcher.log");
        throw Error("Orca did not speak. Orca: " + m_orca.out() + m_orca.err() +
                    "\nits log ends: " + log.substr(log.size() > 2000 ? log.size() - 2000 : 0) +
                    "\nspeech-dispatcher: " +
                    speech.substr(speech.size() > 2000 ? speech.size() - 2000 : 0));
    }
}

ScreenReader::~ScreenReader()
{
    m_orca.terminate();
    m_speech.terminate();
}

std::string ScreenReader::transcript() const
{
    return readAll(m_dir.path() / "speech.txt");
}

std::string ScreenReader::heardSince(std::size_t mark) const
{
    const std::string all = transcript();
    std::string heard = mark < all.size() ? all.substr(mark) : std::string();
    for (char& c : heard) {
        c = c == '\n' ? ' ' : c;
    }
    return heard;
}

bool ScreenReader::waitToHear(std::size_t mark, const std::vector<std::string>& phrases,
                              Duration timeout) const
{
    return waitUntil(
        [&] {
            const std::string heard = heardSince(mark);
            return std::ranges::all_of(phrases, [&](const std::string& phrase) {
                return heard.find(phrase) != std::string::npos;
            });
        },
        timeout, Duration{50});
}

void ScreenReader::waitQuiet(Duration quiet, Duration timeout) const
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    std::size_t size = transcript().size();
    auto since = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(Duration{50});
        const std::size_t now = transcript().size();
        if (now != size) {
            size = now;
            since = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - since >= quiet) {
            return;
        }
    }
}

std::vector<std::string> ScreenReader::logLines(std::string_view text) const
{
    std::vector<std::string> found;
    std::istringstream log(readAll(m_dir.path() / "orca.log"));
    for (std::string line; std::getline(log, line);) {
        if (line.find(text) != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

}  // namespace xt
