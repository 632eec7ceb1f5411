// FirstLineOf on the desktop: posix_spawnp without a shell, the output read through a pipe
// with a deadline. The browser starts no programs and has its own form (engine/backends/web).
#include "engine/services/ProgramOutput.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

extern char** environ;

namespace henna {

std::optional<std::string> FirstLineOf(const std::string& program,
                                       const std::vector<std::string>& arguments,
                                       std::chrono::milliseconds timeout) {
    int out[2];
    // O_CLOEXEC keeps the pipe's own descriptors out of the started program; it gets only the copy
    // that dup2 puts on its standard output.
    if (::pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned =
        ::posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    bool timedOut = false;
    if (spawned == 0) {
        // One deadline covers all reads, so output that trickles in cannot extend it: with 1000 ms
        // allowed and 300 gone, the next poll waits at most 700.
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        char buffer[512];
        while (text.size() < 8192) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{out[0], POLLIN, 0};
            // Once the time is up poll is not called, because a negative timeout would make it
            // wait without limit.
            const int polled =
                left.count() > 0 ? ::poll(&ready, 1, static_cast<int>(left.count())) : 0;
            if (polled < 0 && errno == EINTR) continue;
            if (polled <= 0) {
                timedOut = polled == 0;
                break;
            }
            const ssize_t n = ::read(out[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            // Zero is the end of the output. It can arrive only because the parent closed its own
            // write end above.
            if (n <= 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(out[0]);
    if (spawned != 0) return std::nullopt;
    if (timedOut) ::kill(child, SIGKILL);
    int status = 0;
    // A started child is collected here, a killed one too; otherwise it would stay behind as a
    // zombie.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (timedOut || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    // Without a newline the whole output is the line, and a program that prints nothing but
    // succeeds gives an empty string.
    if (const auto end = text.find('\n'); end != std::string::npos) text.resize(end);
    return text;
}

}  // namespace henna
