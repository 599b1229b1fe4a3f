#include "xt/process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ostream>
#include <thread>
#include <utility>

namespace xt {

namespace {

// Owns one descriptor and closes it once; a moved-from object holds -1 and closes nothing.
class UniqueFd
{
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : m_fd(fd) {}
    ~UniqueFd() { reset(); }
    UniqueFd(UniqueFd&& o) noexcept : m_fd(std::exchange(o.m_fd, -1)) {}
    UniqueFd& operator=(UniqueFd&& o) noexcept
    {
        if (this != &o) {
            reset();
            m_fd = std::exchange(o.m_fd, -1);
        }
        return *this;
    }
    [[nodiscard]] int get() const { return m_fd; }
    [[nodiscard]] explicit operator bool() const { return m_fd >= 0; }
    void reset()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

struct Pipe
{
    UniqueFd read;
    UniqueFd write;
};

Pipe makePipe()
{
    int fds[2];
    // Close-on-exec keeps these ends out of other programs started meanwhile, which could
    // otherwise hold a write end open and delay end of file. The copies dup2 makes in the child
    // lack the flag and survive exec.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        throw Error(std::string("pipe2: ") + std::strerror(errno));
    }
    return {UniqueFd(fds[0]), UniqueFd(fds[1])};
}

ExitStatus decode(int status)
{
    if (WIFSIGNALED(status)) {
        return {ExitStatus::Kind::Signalled, WTERMSIG(status)};
    }
    return {ExitStatus::Kind::Exited, WEXITSTATUS(status)};
}

}  // namespace

Environment currentEnvironment()
{
    Environment env;
    for (char** e = ::environ; e && *e; ++e) {
        const std::string_view entry(*e);
        const auto eq = entry.find('=');
        if (eq != std::string_view::npos) {
            env.emplace(entry.substr(0, eq), entry.substr(eq + 1));
        }
    }
    return env;
}

std::ostream& operator<<(std::ostream& os, const ExitStatus& s)
{
    if (s.kind == ExitStatus::Kind::Exited) {
        return os << "exit code " << s.value;
    }
    return os << "signal " << s.value << " (" << ::strsignal(s.value) << ")";
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    size_t start = 0;
    while (start < text.size()) {
        // The last line may lack a newline. "a\n\nb\n" gives "a", "" and "b", with no empty line
        // after the final newline.
        const size_t end = std::min(text.find('\n', start), text.size());
        result.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

struct Process::State
{
    std::string program;
    pid_t pid = -1;
    UniqueFd outFd;
    UniqueFd errFd;
    std::string out;
    std::string err;
    std::optional<ExitStatus> status;

    // Moves whatever the pipes hold into out and err, waiting up to `wait` for the first bytes.
    void pump(Duration wait)
    {
        pollfd fds[2];
        nfds_t n = 0;
        // A pipe at end of file has been closed and is left out; poll would otherwise return at
        // once for it each time.
        for (const UniqueFd* fd : {&outFd, &errFd}) {
            if (*fd) {
                fds[n++] = {fd->get(), POLLIN, 0};
            }
        }
        if (n == 0) {
            // Both pipes can close while the child still runs; sleeping keeps waitExit() from
            // spinning.
            std::this_thread::sleep_for(wait);
            return;
        }
        if (::poll(fds, n, static_cast<int>(wait.count())) <= 0) {
            return;
        }
        // Both are tried whichever one woke poll: they are non-blocking, so an empty one returns
        // at once.
        drain(outFd, out);
        drain(errFd, err);
    }

    static void drain(UniqueFd& fd, std::string& into)
    {
        char buffer[4096];
        while (fd) {
            const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
            if (got > 0) {
                into.append(buffer, static_cast<size_t>(got));
            } else if (got == 0) {
                // Zero means every write end is closed.
                fd.reset();
            } else if (errno != EINTR) {
                return;  // EAGAIN: nothing more for now
            }
        }
    }

    bool reap(bool block)
    {
        // A child can be collected only once, so later calls must use the stored status.
        if (status) {
            return true;
        }
        int raw = 0;
        pid_t r = 0;
        do {
            r = ::waitpid(pid, &raw, block ? 0 : WNOHANG);
        } while (r < 0 && errno == EINTR);
        // Without blocking, waitpid returns 0 while the child runs.
        if (r != pid) {
            return false;
        }
        status = decode(raw);
        // Picks up what the child wrote just before it ended and is still in the pipes.
        drain(outFd, out);
        drain(errFd, err);
        return true;
    }
};

Process::Process(const std::string& program, const std::vector<std::string>& args,
                 const Environment& env, const std::filesystem::path& workingDirectory)
    : m_state(std::make_unique<State>())
{
    m_state->program = program;

    // Everything the child needs is built before fork: after it, only async-signal-safe calls.
    std::vector<std::string> argStrings{program};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<std::string> envStrings;
    envStrings.reserve(env.size());
    for (const auto& [name, value] : env) {
        envStrings.push_back(name);
        envStrings.back().append("=").append(value);
    }
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> p;
        p.reserve(strings.size() + 1);
        for (std::string& s : strings) {
            p.push_back(s.data());
        }
        p.push_back(nullptr);
        return p;
    };
    const std::vector<char*> argv = pointers(argStrings);
    const std::vector<char*> envp = pointers(envStrings);
    const std::string cwd = workingDirectory.string();

    Pipe out = makePipe();
    Pipe err = makePipe();
    Pipe execError = makePipe();  // closed by a successful exec, else carries errno
    const UniqueFd devNull(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    const pid_t parent = ::getpid();

    const pid_t pid = ::fork();
    if (pid < 0) {
        throw Error(std::string("fork: ") + std::strerror(errno));
    }
    if (pid == 0) {
        ::setpgid(0, 0);
        // A test that crashes must not leave its servers behind.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) {
            ::_exit(127);
        }
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::signal(SIGPIPE, SIG_DFL);
        ::dup2(devNull.get(), 0);
        ::dup2(out.write.get(), 1);
        ::dup2(err.write.get(), 2);
        // The program starts with the three standard descriptors only, as from a shell: what
        // the test process holds open is none of its business.
        ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
        int error = 0;
        if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) {
            error = errno;
        } else {
            ::execvpe(argv[0], argv.data(), envp.data());
            error = errno;
        }
        [[maybe_unused]] const ssize_t ignored =
            ::write(execError.write.get(), &error, sizeof error);
        ::_exit(127);
    }
    ::setpgid(pid, pid);  // as the child does, so that kill(-pid) works whoever runs first
    m_state->pid = pid;
    out.write.reset();
    err.write.reset();
    execError.write.reset();

    int error = 0;
    ssize_t got = 0;
    do {
        got = ::read(execError.read.get(), &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    if (got > 0) {
        m_state->reap(true);
        throw Error("cannot start " + program + ": " + std::strerror(error));
    }
    for (const UniqueFd* fd : {&out.read, &err.read}) {
        ::fcntl(fd->get(), F_SETFL, ::fcntl(fd->get(), F_GETFL) | O_NONBLOCK);
    }
    m_state->outFd = std::move(out.read);
    m_state->errFd = std::move(err.read);
}

Process::~Process()
{
    // A moved-from Process has no state and nothing to end.
    if (m_state && !m_state->reap(false)) {
        kill(SIGKILL);
        m_state->reap(true);
    }
}

Process::Process(Process&&) noexcept = default;

Process& Process::operator=(Process&& other) noexcept
{
    if (this != &other) {
        // Takes over the current child so that its destructor kills and collects it; replacing
        // m_state alone would leave it running.
        Process dying(std::move(*this));
        m_state = std::move(other.m_state);
    }
    return *this;
}

pid_t Process::pid() const
{
    return m_state->pid;
}

const std::string& Process::program() const
{
    return m_state->program;
}

std::optional<ExitStatus> Process::waitExit(Duration timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The child is checked before the clock, so even a zero timeout notices one that has ended.
    while (!m_state->reap(false)) {
        const auto left =
            std::chrono::duration_cast<Duration>(deadline - std::chrono::steady_clock::now());
        if (left <= Duration::zero()) {
            return std::nullopt;
        }
        // Capped at 10 ms because an exit need not wake poll when a descendant still holds the
        // pipes.
        m_state->pump(std::min(left, Duration{10}));
    }
    return m_state->status;
}

bool Process::running()
{
    return !m_state->reap(false);
}

void Process::kill(int signal)
{
    // Once collected, the pid may belong to another process, so nothing is sent. The negative pid
    // addresses the whole group.
    if (!m_state->reap(false)) {
        ::kill(-m_state->pid, signal);
    }
}

ExitStatus Process::terminate(Duration grace)
{
    kill(SIGTERM);
    if (const auto status = waitExit(grace)) {
        return *status;
    }
    // SIGKILL cannot be caught, so the blocking reap ends and fills the status returned next.
    kill(SIGKILL);
    m_state->reap(true);
    return *m_state->status;
}

const std::string& Process::out()
{
    // Takes what is there without waiting. The returned reference is to the growing text, so later
    // calls may change what it shows.
    m_state->pump(Duration::zero());
    return m_state->out;
}

const std::string& Process::err()
{
    m_state->pump(Duration::zero());
    return m_state->err;
}

}  // namespace xt
