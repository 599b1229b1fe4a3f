/*
 * Turns strace's text log into records and judges them. parseTrace keeps a split call's first half
 * per thread, joins the halves and passes each whole line to parseCall, which drops lines that are
 * not finished calls. forbiddenCalls then walks the records in log order and words at most one
 * finding per call, matching flags only outside quoted strings.
 */
#include "trace.h"

#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace rel {

namespace {

// The leading space belongs to the marker, so the stored half ends exactly where the arguments
// broke off.
const std::string unfinished = " <unfinished ...>";

// The arguments with the contents of quoted strings removed, so that a file name cannot look
// like a flag.
std::string withoutStrings(const std::string& args)
{
    // The quotes stay and only their contents go: "/etc/O_CREAT", O_RDONLY becomes "", O_RDONLY.
    std::string out;
    bool quoted = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const char c = args[i];
        if (quoted && c == '\\') {
            // Steps over the escaped character as well, so \" does not end the string.
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
            out += c;
        } else if (!quoted) {
            out += c;
        }
    }
    return out;
}

bool identifierChar(char c)
{
    // isalnum is undefined for negative values, which a plain char may hold.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool hasWord(const std::string& text, const std::string& word)
{
    // A hit counts only as a whole word: AF_INET would not be found in AF_INET6, as the 6
    // continues the name.
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const auto end = at + word.size();
        if ((at == 0 || !identifierChar(text[at - 1])) &&
            (end == text.size() || !identifierChar(text[end]))) {
            return true;
        }
    }
    return false;
}

// "/path" or "@/path" of a sun_path=... in the arguments, as printed; empty if there is none.
std::string unixAddress(const std::string& args)
{
    const std::string key = "sun_path=";
    auto at = args.find(key);
    if (at == std::string::npos) {
        return {};
    }
    at += key.size();
    std::string address;
    if (at < args.size() && args[at] == '@') {
        // strace prints the @ before the quotes; keeping it tells an abstract socket from a path
        // of the same name.
        address += '@';
        ++at;
    }
    if (at >= args.size() || args[at] != '"') {
        return {};
    }
    for (++at; at < args.size() && args[at] != '"'; ++at) {
        // The backslash stays with the character it escapes, which keeps the address as printed
        // and stops \" from ending it.
        if (args[at] == '\\' && at + 1 < args.size()) {
            address += args[at++];
        }
        address += args[at];
    }
    return address;
}

std::optional<Syscall> parseCall(int pid, const std::string& call)
{
    // strace pads the result into a column: "name(args)      = result".
    const auto open = call.find('(');
    // The last " = " is taken, since a quoted file name may contain one too.
    const auto equals = call.rfind(" = ");
    if (open == std::string::npos || equals == std::string::npos) {
        return std::nullopt;
    }
    // Walks back over the padding to the closing bracket. Text whose only opening bracket stands
    // in the result, as in "-1 ENOENT (No such file or directory)", is refused by close <= open.
    const auto close = call.find_last_not_of(' ', equals);
    if (close == std::string::npos || close <= open || call[close] != ')') {
        return std::nullopt;
    }
    Syscall s;
    s.pid = pid;
    s.name = call.substr(0, open);
    s.args = call.substr(open + 1, close - open - 1);
    s.result = call.substr(equals + 3);
    s.line = std::to_string(pid) + " " + call;
    return s;
}

const std::set<std::string> opens{"open", "openat", "openat2", "creat"};
// Calls that make, move, remove or change a file or directory when they succeed.
const std::set<std::string> changes{
    "mkdir",     "mkdirat",   "mknod",     "mknodat",   "link",      "linkat",      "symlink",
    "symlinkat", "rename",    "renameat",  "renameat2", "unlink",    "unlinkat",    "rmdir",
    "truncate",  "chmod",     "fchmodat",  "chown",     "lchown",    "fchownat",    "utime",
    "utimes",    "futimesat", "utimensat", "setxattr",  "lsetxattr", "removexattr", "lremovexattr"};
const std::set<std::string> addressed{"connect", "sendto", "sendmsg"};
const std::set<std::string> serving{"bind", "listen", "accept", "accept4"};
const std::set<std::string> spawning{"fork", "vfork", "clone", "clone3"};

}  // namespace

std::vector<Syscall> parseTrace(const std::string& text)
{
    std::vector<Syscall> calls;
    std::map<int, std::string> pending;  // a thread's call waiting for its "resumed" part
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        int pid = 0;
        if (!(fields >> pid)) {
            continue;
        }
        std::string rest = line.substr(line.find(' ') + 1);
        if (rest.starts_with("<... ")) {
            const auto resumed = rest.find(" resumed>");
            if (resumed == std::string::npos) {
                continue;
            }
            // 9 is the length of " resumed>". The joined call takes its place where it finished,
            // not where it began.
            rest = pending[pid] + rest.substr(resumed + 9);
            pending.erase(pid);
        } else if (rest.ends_with(unfinished)) {
            pending[pid] = rest.substr(0, rest.size() - unfinished.size());
            continue;
        }
        if (auto call = parseCall(pid, rest)) {
            calls.push_back(std::move(*call));
        }
    }
    return calls;
}

std::vector<Syscall> readTrace(const std::filesystem::path& file)
{
    // A file that cannot be opened yields no calls, just as an empty log does.
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return parseTrace(text.str());
}

std::vector<std::string> forbiddenCalls(const std::vector<Syscall>& calls, const TraceRules& rules)
{
    std::vector<std::string> found;
    int programs = 0;
    for (const Syscall& s : calls) {
        const std::string bare = withoutStrings(s.args);
        if (opens.contains(s.name)) {
            // creat has no flags to look at and opens for writing by definition. The result is not
            // consulted, so a failed attempt is reported too.
            if (s.name == "creat" || hasWord(bare, "O_WRONLY") || hasWord(bare, "O_RDWR") ||
                hasWord(bare, "O_CREAT") || hasWord(bare, "O_TRUNC")) {
                found.push_back("opened for writing: " + s.line);
            }
        } else if (changes.contains(s.name) && !s.failed()) {
            // A failed call changed nothing: mkdir answered with EEXIST passes.
            found.push_back("changed the file system: " + s.line);
        } else if (s.name == "socket" && !hasWord(bare, "AF_UNIX")) {
            found.push_back("not a local socket: " + s.line);
        } else if (addressed.contains(s.name) && bare.find("sa_family=") != std::string::npos &&
                   (!hasWord(bare, "AF_UNIX") || !rules.sockets.contains(unixAddress(s.args)))) {
            // Only calls that print an address get here, so a send on a connected socket passes.
            // The address is read from s.args because bare has lost the quoted path.
            found.push_back("talked to a stranger: " + s.line);
        } else if (serving.contains(s.name)) {
            found.push_back("offered a socket: " + s.line);
        } else if (s.name == "execve" || s.name == "execveat") {
            // The first exec is the traced program itself. The count runs over the whole tree, not
            // per process.
            if (++programs > 1) {
                found.push_back("started a program: " + s.line);
            }
        } else if (spawning.contains(s.name) && !hasWord(bare, "CLONE_THREAD")) {
            // A new thread is a clone with CLONE_THREAD; fork and vfork carry no flags and are
            // reported.
            found.push_back("started a process: " + s.line);
        }
    }
    return found;
}

}  // namespace rel
