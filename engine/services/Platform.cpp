#include "engine/services/Platform.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

#include "engine/services/Log.h"

namespace henna {
namespace {

struct PlatformState {
    std::mutex mutex;
    Platform::Opener opener;
    int nextId = 1;
    std::vector<std::pair<int, Platform::Listener>> listeners;
};

PlatformState& State() {
    static PlatformState state;
    return state;
}

std::atomic<bool> quitRequested{false};
std::atomic<bool> screenNeverSleeps{false};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// The address as it may go into a log line: control characters written as \xNN.
std::string Printable(std::string_view url) {
    std::string out;
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7f) {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02x", c);
            out += code;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

void HeadlessOpener(const std::string& url) {
    Log::Info("Opening address: " + url);
}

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

bool IsOpenableAddress(std::string_view url) {
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    for (std::string_view scheme : {"http://", "https://", "mailto:"}) {
        if (StartsWithNoCase(url, scheme)) return url.size() > scheme.size();
    }
    return false;
}

void Platform::OpenURL(std::string_view url) {
    const std::string address(url);
    std::vector<Listener> listeners;
    Opener opener;
    {
        std::lock_guard lock(State().mutex);
        for (const auto& [id, listener] : State().listeners)
            listeners.push_back(listener);
        opener = State().opener;
    }
    for (const auto& listener : listeners)
        listener(address);
    if (opener) {
        opener(address);
    } else {
        HeadlessOpener(address);
    }
}

void Platform::SetOpener(Opener opener) {
    std::lock_guard lock(State().mutex);
    State().opener = std::move(opener);
}

void Platform::UseHeadlessOpener() {
    SetOpener(nullptr);
}

void Platform::UseDesktopOpener(std::string program) {
    SetOpener([program = std::move(program)](const std::string& url) {
        if (!IsOpenableAddress(url)) {
            Log::Warning("Refused to open address: " + Printable(url) +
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

int Platform::AddListener(Listener listener) {
    std::lock_guard lock(State().mutex);
    const int id = State().nextId++;
    State().listeners.emplace_back(id, std::move(listener));
    return id;
}

void Platform::RemoveListener(int id) {
    std::lock_guard lock(State().mutex);
    std::erase_if(State().listeners, [id](const auto& entry) { return entry.first == id; });
}

void Platform::Quit() noexcept {
    quitRequested.store(true);
}
bool Platform::QuitRequested() noexcept {
    return quitRequested.load();
}
void Platform::ClearQuit() noexcept {
    quitRequested.store(false);
}

void Platform::SetScreenNeverSleeps(bool neverSleeps) noexcept {
    screenNeverSleeps.store(neverSleeps);
}
bool Platform::ScreenNeverSleeps() noexcept {
    return screenNeverSleeps.load();
}

UrlCapture::UrlCapture() {
    id_ = Platform::AddListener([this](const std::string& url) { opened_.push_back(url); });
}

UrlCapture::~UrlCapture() {
    Platform::RemoveListener(id_);
}

}  // namespace henna
