/*
 * Runs an Xvfb server and the game as child processes, sends the game mouse and key input through
 * xdotool commands, and reads what it did from the file that takes its output. The virtual screen
 * comes first, as its display name goes into the game's environment and into each xdotool command.
 * WaitForWindow has to succeed before input is sent, because it finds the window id the input
 * methods use. A child's pid is set to -1 once it has been reaped, so later calls leave that
 * number alone.
 */
#include "tests/e2e/WindowDriver.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace henna::e2e {
namespace {

using Clock = std::chrono::steady_clock;

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

// Returns what the command printed, or an empty string when it could not be started; the command's
// own exit status is dropped.
std::string Run(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        ::pclose(pipe);
    }
    return out;
}

void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Waits for a child to end within `seconds`; its exit status, or -1.
int WaitFor(pid_t pid, double seconds) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (Clock::now() < end) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        // A child ended by a signal counts as 128 plus its number, as in a shell: SIGTERM (15)
        // gives 143. The result is thus never negative, which keeps -1 free for "did not end".
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (done < 0) return -1;
        Sleep(0.02);
    }
    return -1;
}

void Stop(pid_t& pid) {
    // kill() with 0 or -1 would signal a whole group of processes instead of one child.
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    // WaitFor also reaps the child, so no zombie stays behind. A child that outlasts five seconds
    // of SIGTERM is killed outright.
    if (WaitFor(pid, 5.0) < 0) {
        ::kill(pid, SIGKILL);
        WaitFor(pid, 5.0);
    }
    pid = -1;
}

}  // namespace

std::optional<std::string> WindowDrivingUnavailable() {
    for (const char* program : {"Xvfb", "xdotool"})
        if (!OnPath(program))
            return std::string(program) + " is not installed (tools/setup.sh installs it)";
    return std::nullopt;
}

VirtualScreen::VirtualScreen() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(fds[0]);
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, STDOUT_FILENO);
        ::dup2(devnull, STDERR_FILENO);
        // The write end stays open across exec, and Xvfb is told its number so that it can report
        // on it.
        const std::string fd = std::to_string(fds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1080x1920x24",
                 "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    // Xvfb writes the display number it took once it is ready for clients.
    std::string number;
    char c = 0;
    // Blocks until a whole line has come or the pipe closes. The parent has closed its own write
    // end by now, so if Xvfb dies early the read ends here instead of hanging, and the display
    // name stays empty.
    while (::read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
}

VirtualScreen::~VirtualScreen() {
    Stop(pid_);
}

GameWindow::GameWindow(const VirtualScreen& screen, const std::vector<std::string>& args)
    : display_(screen.display()) {
    // The pid and the clock's tick count keep logs apart, both between test processes and between
    // games started by one process.
    logFile_ = std::filesystem::temp_directory_path() /
               ("henna-window-" + std::to_string(::getpid()) + "-" +
                std::to_string(Clock::now().time_since_epoch().count()) + ".log");
    pid_ = ::fork();
    if (pid_ == 0) {
        const int log = ::open(logFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        ::setenv("DISPLAY", display_.c_str(), 1);
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("SDL_VIDEODRIVER");
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // the same sound code, no sound card needed
        // The tests find buttons by their English captions, whatever the machine's language.
        ::setenv("LC_ALL", "C.UTF-8", 1);
        // Under the sanitizers the display's own libraries (D-Bus, the GL driver) keep a few
        // allocations to the end; the game's memory is checked by the headless tests.
        const char* asan = std::getenv("ASAN_OPTIONS");
        // Added after the caller's own options, since the later setting wins: "verbosity=1"
        // becomes "verbosity=1:detect_leaks=0".
        const std::string options =
            std::string(asan ? asan : "") + (asan ? ":" : "") + "detect_leaks=0";
        ::setenv("ASAN_OPTIONS", options.c_str(), 1);
        // The pointers borrow from `args`, which lives until exec replaces the process; execv
        // needs the closing null.
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(HENNA_EXE));
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(HENNA_EXE, argv.data());
        ::_exit(127);
    }
}

GameWindow::~GameWindow() {
    Stop(pid_);
    std::error_code ec;
    std::filesystem::remove(logFile_, ec);
}

std::string GameWindow::Log() const {
    std::ifstream in(logFile_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::size_t> GameWindow::WaitForLog(const std::string& text, double seconds,
                                                  std::size_t from) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        const std::string log = Log();
        // Returns the position past the match, so passing it back as `from` finds the next
        // occurrence: "Scene loaded: " (14 characters) found at 100 gives 114.
        if (const auto at = log.find(text, from); at != std::string::npos) return at + text.size();
        if (!Running()) return std::nullopt;
        Sleep(0.05);
    }
    return std::nullopt;
}

// Asking also reaps a game that has ended. Its status is kept in status_ then, because waitpid
// reports it just once and Close may want it later.
bool GameWindow::Running() {
    if (pid_ <= 0) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        pid_ = -1;
        return false;
    }
    return true;
}

bool GameWindow::WaitForWindow(double seconds) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    // SDL may replace its first X window while it makes the renderer (an OpenGL renderer wants
    // a window made for it), so a window found before the game's "Window ..., renderer ..."
    // line can be gone a moment later.
    if (!WaitForLog(", renderer ", seconds)) return false;
    while (Clock::now() < end && Running()) {
        std::string id = Run("DISPLAY=" + display_ +
                             " xdotool search --onlyvisible --name '^Henna$' 2>/dev/null");
        // The search prints one id per line; the first is taken.
        if (const auto nl = id.find('\n'); nl != std::string::npos) id.resize(nl);
        if (!id.empty()) {
            window_ = id;
            return true;
        }
        Sleep(0.1);
    }
    return false;
}

Vec2 GameWindow::WindowSize() {
    const std::string out =
        Run("DISPLAY=" + display_ + " xdotool getwindowgeometry --shell " + window_);
    Vec2 size;
    std::stringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("WIDTH=", 0) == 0) size.x = std::stof(line.substr(6));
        if (line.rfind("HEIGHT=", 0) == 0) size.y = std::stof(line.substr(7));
    }
    return size;
}

bool GameWindow::Xdo(const std::string& arguments) {
    const std::string command =
        "DISPLAY=" + display_ + " xdotool " + arguments + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

namespace {
// The trailing space lets further xdotool commands be joined on directly.
std::string MoveTo(const std::string& window, Vec2 p) {
    return "mousemove --window " + window + " " + std::to_string(std::lround(p.x)) + " " +
           std::to_string(std::lround(p.y)) + " ";
}
}  // namespace

bool GameWindow::Click(Vec2 point) {
    return Xdo(MoveTo(window_, point) + "sleep 0.1 mousedown 1 sleep 0.1 mouseup 1");
}

// The whole gesture is one xdotool call, which returns after the button is released. With the
// default step, a 350 pixel stretch is cut into 58 moves (350 / 6, rounded down).
bool GameWindow::Drag(const std::vector<Vec2>& points, float step) {
    if (points.empty()) return false;
    std::string script = MoveTo(window_, points.front()) + "sleep 0.1 mousedown 1 sleep 0.1 ";
    Vec2 at = points.front();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 d = points[i] - at;
        // At least one move, so two equal points do not divide by zero below.
        const int steps = std::max(1, static_cast<int>(std::hypot(d.x, d.y) / step));
        for (int s = 1; s <= steps; ++s)
            script += MoveTo(window_, at + d * (static_cast<float>(s) / steps)) + "sleep 0.02 ";
        at = points[i];
    }
    script += "sleep 0.1 mouseup 1";
    return Xdo(script);
}

bool GameWindow::Key(const std::string& key) {
    // If focusing the window fails, the key goes to whatever has the focus.
    return Xdo("windowfocus --sync " + window_ + " key " + key) || Xdo("key " + key);
}

int GameWindow::Close(double seconds) {
    if (!Running()) return status_;
    // SDL turns the terminate signal into the same quit request as closing the window.
    ::kill(pid_, SIGTERM);
    const int status = WaitFor(pid_, seconds);
    // After a timeout pid_ is kept, so the destructor can still stop the game.
    if (status >= 0) {
        pid_ = -1;
        status_ = status;
    }
    return status;
}

}  // namespace henna::e2e
