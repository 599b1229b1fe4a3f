// The trace reader on a small log as strace writes it, so that a clean verdict on a real run
// means the run was clean and not that the reader missed what it did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trace.h"

namespace rel {
namespace {

constexpr const char* log =
    R"(100 execve("/usr/bin/colour-dialog", ["colour-dialog"], 0x7ffd /* 9 vars */) = 0
100 openat(AT_FDCWD, "/etc/O_CREAT", O_RDONLY|O_CLOEXEC) = 3
100 connect(3, {sa_family=AF_UNIX, sun_path=@"/tmp/.X11-unix/X5"}, 20) = 0
100 clone3({flags=CLONE_VM|CLONE_FS|CLONE_THREAD|CLONE_SIGHAND, child_tid=0x1}, 88) = 101
101 openat(AT_FDCWD, "/home/u/.config/x.conf", O_WRONLY|O_CREAT|O_TRUNC|O_CLOEXEC, 0666 <unfinished ...>
100 mkdir("/run/user/0", 0700)        = -1 EEXIST (File exists)
101 <... openat resumed>)              = 7
101 connect(7, {sa_family=AF_UNIX, sun_path="/tmp/bus"}, 11) = 0
101 connect(8, {sa_family=AF_UNIX, sun_path="/run/other"}, 13) = -1 ENOENT (No such file or directory)
100 socket(AF_INET6, SOCK_DGRAM|SOCK_CLOEXEC, IPPROTO_IP) = 9
100 renameat2(AT_FDCWD, "/h/a.tmp", AT_FDCWD, "/h/a", RENAME_NOREPLACE) = 0
100 unlink("/h/gone")                   = -1 ENOENT (No such file or directory)
100 clone(child_stack=NULL, flags=CLONE_CHILD_CLEARTID|SIGCHLD, child_tidptr=0x7f) = 102
102 execve("/usr/bin/xdg-open", ["xdg-open"], 0x7ffd /* 9 vars */) = 0
102 +++ exited with 0 +++
100 exit_group(0)                     = ?
100 +++ exited with 0 +++
)";

TEST(Trace, ReportsExactlyWhatTheTreeMustNotDo)
{
    const std::vector<Syscall> calls = parseTrace(log);
    ASSERT_EQ(calls.size(), 14U);
    // The call another thread interrupted, put back together.
    EXPECT_EQ(calls[5].name, "openat");
    EXPECT_EQ(calls[5].args,
              R"(AT_FDCWD, "/home/u/.config/x.conf", O_WRONLY|O_CREAT|O_TRUNC|O_CLOEXEC, 0666)");
    EXPECT_EQ(calls[5].result, "7");

    const auto finding = [&](const char* why, std::size_t call) {
        return std::string(why) + ": " + calls[call].line;
    };
    const std::vector<std::string> expected{
        finding("opened for writing", 5), finding("talked to a stranger", 7),
        finding("not a local socket", 8), finding("changed the file system", 9),
        finding("started a process", 11), finding("started a program", 12),
    };
    EXPECT_EQ(forbiddenCalls(calls, TraceRules{{"@/tmp/.X11-unix/X5", "/tmp/bus"}}), expected);
}

}  // namespace
}  // namespace rel
