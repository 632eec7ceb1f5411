// DesktopOpener: the desktop's way to open an address: xdg-open (or a program a test names),
// started detached so the game never waits for it. The browser build opens tabs instead
// (engine/backends/web/WebPlatform.cpp) and leaves this file out.
#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "engine/services/Log.h"
#include "engine/services/Platform.h"

namespace henna {
namespace {

// Starts `program url` detached: the intermediate child exits at once and is reaped here, so
// the program itself belongs to init and is never left as a zombie. A close-on-exec pipe
// carries the error back if the program could not be started. Returns 0 or an errno value.
int SpawnDetached(const std::string& program, const std::string& url) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return errno;
    // Everything the children use is prepared before fork: only async-signal-safe calls after.
    const char* argv[] = {program.c_str(), url.c_str(), nullptr};
    sigset_t noSignals;
    sigemptyset(&noSignals);
    pid_t child = ::fork();
    if (child < 0) {
        int err = errno;
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return err;
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        ::setsid();
        pid_t grandchild = ::fork();
        if (grandchild != 0) {
            if (grandchild < 0) {
                int err = errno;
                (void)!::write(pipeFds[1], &err, sizeof err);
            }
            ::_exit(0);
        }
        int devNull = ::open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            ::dup2(devNull, STDIN_FILENO);
            ::dup2(devNull, STDOUT_FILENO);
            ::dup2(devNull, STDERR_FILENO);
        }
        // The program starts with a clean signal state and none of the game's open files.
        ::sigprocmask(SIG_SETMASK, &noSignals, nullptr);
        ::signal(SIGPIPE, SIG_DFL);
        ::syscall(SYS_close_range, 3u, ~0u, CLOSE_RANGE_CLOEXEC);
        ::execvp(argv[0], const_cast<char* const*>(argv));
        int err = errno;
        (void)!::write(pipeFds[1], &err, sizeof err);
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Returns as soon as the program has started (the pipe closes on exec) or failed.
    int err = 0;
    ssize_t n = 0;
    do {
        n = ::read(pipeFds[0], &err, sizeof err);
    } while (n < 0 && errno == EINTR);
    ::close(pipeFds[0]);
    return n == static_cast<ssize_t>(sizeof err) ? err : 0;
}

}  // namespace

void Platform::UseDesktopOpener(std::string program) {
    SetOpener([program = std::move(program)](const std::string& url) {
        if (!IsOpenableAddress(url)) {
            Log::Warning("Refused to open address: " + PrintableAddress(url) +
                         " (only http, https and mailto addresses are opened)");
            return;
        }
        Log::Info("Opening address: " + url);
        if (int err = SpawnDetached(program, url); err != 0) {
            Log::Warning("Cannot open address " + url + ": cannot start " + program + ": " +
                         std::strerror(err));
        }
    });
}

}  // namespace henna
