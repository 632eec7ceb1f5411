/*
 * Finds the data folder, reads whole files up to a size limit, and replaces, creates, deletes or
 * sets files aside without leaving a half-written one under its real name. A write goes to a
 * temporary file beside the target, is flushed, and is then renamed over it; the folder is flushed
 * last. Opening, reading, writing, flushing and closing go through FileCalls::Current(), so tests
 * can make them fail, and one armed failure in the shared state can stop a write at a chosen step.
 * Temporaries left by dead processes are recognised by the process number in their name.
 */
#include "engine/services/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <vector>

#include "engine/services/FileCalls.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"
#include "engine/services/RenameNoReplace.h"

namespace fs = std::filesystem;

namespace henna {
namespace {

struct FilesState {
    std::optional<fs::path> dataDir;
    std::optional<WriteStep> failAt;
};

FilesState& State() {
    static FilesState state;
    return state;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Takes the error number as an argument, so the caller's errno is read before the string work here
// can change it.
std::string SysError(const std::string& what, const fs::path& file, int err) {
    return what + " " + Excerpt(file.string()) + ": " + std::strerror(err);
}

bool EnsureFolder(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // An existing folder is no error for create_directories, so the second check is what confirms
    // that the path really is a folder. Either call may set ec; when neither did, the message says
    // "not a folder".
    if (ec || !fs::is_directory(dir, ec)) {
        Log::Error("Cannot create the data folder " + Excerpt(dir.string()) + ": " +
                   (ec ? ec.message() : std::string("not a folder")) +
                   "; nothing is saved this run (give a --data-dir that can be made)");
        return false;
    }
    return true;
}

// The injected failure is set by tests on the main thread and met by the file worker.
std::mutex& FailureMutex() {
    static std::mutex mutex;
    return mutex;
}

// Consumes the injected failure when it is set for `step`.
bool InjectedFailure(WriteStep step) {
    std::lock_guard lock(FailureMutex());
    auto& failAt = State().failAt;
    // A step that does not match leaves the failure armed. One set for Rename is passed over at
    // CreateTemp, Write, Fsync and Close, fires at the rename and is then gone, so the next write
    // runs normally.
    if (failAt && *failAt == step) {
        failAt.reset();
        return true;
    }
    return false;
}

// Start of this run, for telling stale temporary files from those of a live writer.
const fs::file_time_type kRunStart = fs::file_time_type::clock::now();

// For a target "save.json" this gives ".save.json.tmp.", and OpenTempBeside adds the process
// number and a counter, as in ".save.json.tmp.4242.0". RemoveStaleTemporariesIn takes such names
// apart again, so the two must change together.
std::string TempPrefix(const fs::path& target) {
    return "." + target.filename().string() + ".tmp.";
}

int OpenRetrying(const char* path, int flags, mode_t mode) {
    for (;;) {
        int fd = FileCalls::Current().Open(path, flags, mode);
        if (fd >= 0 || errno != EINTR) return fd;
    }
}

int OpenTempBeside(const fs::path& target, fs::path& tempPath) {
    static std::atomic<unsigned> counter{0};
    // The temporary must be in the target's own folder, because a rename cannot cross file
    // systems. A bare file name has no parent path and means the working folder.
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Hidden, named after the target and unique per process and call, so two writers never
        // share a temporary file and a leftover one is easy to recognise.
        tempPath =
            dir / (TempPrefix(target) + std::to_string(getpid()) + "." + std::to_string(counter++));
        // O_EXCL refuses a name that already exists, so a leftover is never opened and
        // overwritten; EEXIST moves on to the next counter value, and other errors end the search.
        int fd = OpenRetrying(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteFully(int fd, std::string_view content) {
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = FileCalls::Current().Write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            // No progress and no error: a full disk that does not say so.
            errno = ENOSPC;
            return false;
        }
        // A write may take fewer bytes than asked for: if 4 of 10 are taken, the next round starts
        // at byte 4 with 6 left.
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool FsyncFolder(const fs::path& dir) {
    FileCalls& calls = FileCalls::Current();
    int fd = OpenRetrying(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return false;
    bool ok = calls.Fsync(fd) == 0;
    // Close may overwrite errno, so the value from Fsync is kept and put back for the caller,
    // which reports it.
    int err = errno;
    calls.Close(fd);
    errno = err;
    return ok;
}

}  // namespace

const char* WriteStepName(WriteStep step) {
    switch (step) {
        case WriteStep::CreateTemp:
            return "create temporary file";
        case WriteStep::Write:
            return "write";
        case WriteStep::Fsync:
            return "fsync";
        case WriteStep::Close:
            return "close";
        case WriteStep::Rename:
            return "rename";
        case WriteStep::FsyncFolder:
            return "fsync folder";
    }
    return "write";
}

void Files::SetDataDir(const fs::path& dir) {
    // A folder that cannot be made is logged but the path is still taken. It is stored before the
    // reload below, so DataDir() already gives the new folder while the preferences are read.
    EnsureFolder(dir);
    State().dataDir = dir;
    // The preferences belong to the folder they were read from.
    Prefs::Reload();
}

const fs::path& Files::DataDir() {
    auto& dataDir = State().dataDir;
    // Chosen at the first request and then kept, so a later change of the environment does not
    // move the folder within a run. Calling SetDataDir earlier skips the default altogether.
    if (!dataDir) {
        dataDir = DefaultDataDir();
        EnsureFolder(*dataDir);
    }
    return *dataDir;
}

// An absolute XDG_DATA_HOME wins: "/data" gives "/data/henna". Otherwise the home folder comes
// from HOME, then from the user database, then falls back to the working folder, and "/home/u"
// gives "/home/u/.local/share/henna".
fs::path Files::DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative values are invalid by the XDG rules and would depend on the working folder.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "henna";
    const char* home = std::getenv("HOME");
    fs::path homeDir;
    // A relative home would make the data folder depend on the working folder too.
    if (home && *home == '/') {
        homeDir = home;
    } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
        homeDir = pw->pw_dir;
    } else {
        homeDir = ".";
    }
    return homeDir / ".local" / "share" / "henna";
}

fs::path Files::DataPath(std::string_view fileName) {
    // The name should be relative: joining with an absolute path drops the data folder.
    return DataDir() / fs::path(fileName);
}

std::optional<std::string> Files::ReadAll(const fs::path& file, std::string* error,
                                          std::size_t maxBytes, bool* tooLarge) {
    if (tooLarge) *tooLarge = false;
    FileCalls& calls = FileCalls::Current();
    // Without blocking: opening a FIFO for reading would wait for a writer forever.
    int fd = OpenRetrying(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0);
    if (fd < 0) {
        SetError(error, SysError("Cannot open", file, errno));
        return std::nullopt;
    }
    // Common exit for failures after the open: it closes the descriptor. The reason arrives as a
    // string already built, so Close cannot change the errno it was made from.
    auto refuse = [&](std::string why) {
        calls.Close(fd);
        SetError(error, "Cannot read " + Excerpt(file.string()) + ": " + why);
        return std::nullopt;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) return refuse(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) {
        return refuse(S_ISDIR(st.st_mode) ? "it is a folder, not a file"
                                          : "it is not a regular file (a device, FIFO or socket)");
    }
    auto refuseSize = [&] {
        if (tooLarge) *tooLarge = true;
        // Whole multiples of 1048576 are told in MB, others in bytes: a limit of 8388608 reads "8
        // MB", one of 1500 reads "1500 bytes".
        return refuse(maxBytes >= (1u << 20) && maxBytes % (1u << 20) == 0
                          ? "it is larger than " + std::to_string(maxBytes >> 20) + " MB"
                          : "it is larger than " + std::to_string(maxBytes) + " bytes");
    };
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) return refuseSize();
    std::string content;
    // The size only saves reallocations; the loop reads until end of file, so a file that shrank
    // or grew meanwhile is still taken as far as it goes, within the limit.
    content.reserve(static_cast<size_t>(st.st_size));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = calls.Read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return refuse(std::strerror(errno));
        }
        content.append(buffer, static_cast<size_t>(n));
        // The file may grow while it is read.
        if (content.size() > maxBytes) return refuseSize();
    }
    calls.Close(fd);
    return content;
}

namespace {
bool WriteAtomicFile(const fs::path& file, std::string_view content, std::string* error,
                     bool* inPlace, bool replace);
}  // namespace

bool Files::WriteAtomic(const fs::path& file, std::string_view content, std::string* error,
                        bool* inPlace) {
    return WriteAtomicFile(file, content, error, inPlace, /*replace=*/true);
}

bool Files::WriteAtomicNew(const fs::path& file, std::string_view content, std::string* error,
                           bool* inPlace) {
    return WriteAtomicFile(file, content, error, inPlace, /*replace=*/false);
}

namespace {

// Runs the steps in the order of WriteStep. Up to and including the rename, a failure removes the
// temporary and leaves the target as it was; after it, the new content is in place whatever the
// result.
bool WriteAtomicFile(const fs::path& file, std::string_view content, std::string* error,
                     bool* inPlace, bool replace) {
    if (inPlace) *inPlace = false;
    FileCalls& calls = FileCalls::Current();
    auto report = [&](WriteStep step, int err) {
        SetError(error, "Cannot write " + Excerpt(file.string()) + " (" + WriteStepName(step) +
                            " failed): " + std::strerror(err) + "; the old file is unchanged");
        return false;
    };
    fs::path temp;
    // Injected failures report EIO, since no system call has failed and errno would mean nothing.
    // This one comes before the open, so there is no temporary to remove.
    if (InjectedFailure(WriteStep::CreateTemp)) return report(WriteStep::CreateTemp, EIO);
    int fd = OpenTempBeside(file, temp);
    if (fd < 0) return report(WriteStep::CreateTemp, errno);
    // `open` says whether the descriptor still needs closing. The error number is passed by value,
    // so closing and unlinking cannot change what is reported.
    auto fail = [&](WriteStep step, int err, bool open) {
        if (open) calls.Close(fd);
        ::unlink(temp.c_str());
        return report(step, err);
    };

    if (InjectedFailure(WriteStep::Write)) {
        // Leave a half-written temporary file behind, as a full disk would.
        (void)WriteFully(fd, content.substr(0, content.size() / 2));
        return fail(WriteStep::Write, EIO, true);
    }
    if (!WriteFully(fd, content)) return fail(WriteStep::Write, errno, true);
    if (InjectedFailure(WriteStep::Fsync)) return fail(WriteStep::Fsync, EIO, true);
    // The bytes must reach the disk before the rename; otherwise a power cut could leave the real
    // name pointing at an empty or partial file.
    if (calls.Fsync(fd) != 0) return fail(WriteStep::Fsync, errno, true);
    if (InjectedFailure(WriteStep::Close)) return fail(WriteStep::Close, EIO, true);
    // Passes false because the descriptor was already handed to Close; closing it again could hit
    // a number that another thread has since been given.
    if (calls.Close(fd) != 0) return fail(WriteStep::Close, errno, false);
    if (InjectedFailure(WriteStep::Rename)) return fail(WriteStep::Rename, EIO, false);
    int renamed = -1;
    do {
        renamed = replace ? calls.Rename(temp.c_str(), file.c_str())
                          : (RenameNoReplace(temp, file) ? 0 : -1);
    } while (renamed != 0 && errno == EINTR);
    if (renamed != 0) return fail(WriteStep::Rename, errno, false);
    // Set before the folder flush, so a caller can tell a false result with the new content in
    // place from one where the old file remains.
    if (inPlace) *inPlace = true;

    // The rename is a change to the folder, so the folder needs its own flush for the new name to
    // last.
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    int err = 0;
    if (InjectedFailure(WriteStep::FsyncFolder)) {
        err = EIO;
    } else if (!FsyncFolder(dir)) {
        err = errno;
    }
    if (err != 0) {
        SetError(error, "Wrote " + Excerpt(file.string()) + " but could not flush its folder (" +
                            std::strerror(err) + "); the new content may not survive a power cut");
        return false;
    }
    return true;
}

}  // namespace

PathState Files::Lookup(const fs::path& file, std::string* error) {
    struct stat st {};
    // lstat does not follow links, so a dangling symbolic link counts as Present, whereas Exists
    // follows it and says false. Errors other than ENOENT give Unknown, so that a file that cannot
    // be examined is not taken for a missing one.
    if (::lstat(file.c_str(), &st) == 0) return PathState::Present;
    if (errno == ENOENT) return PathState::Missing;
    SetError(error, SysError("Cannot look up", file, errno));
    return PathState::Unknown;
}

bool Files::Exists(const fs::path& file) {
    std::error_code ec;
    return fs::exists(file, ec);
}

bool Files::Delete(const fs::path& file, std::string* error) {
    // A file that is already gone counts as deleted.
    if (::unlink(file.c_str()) == 0 || errno == ENOENT) return true;
    SetError(error, SysError("Cannot delete", file, errno));
    return false;
}

namespace {

// The highest N of the names `base` + "." + N in the folder, or 0 when there is none.
std::uint64_t HighestNumberTaken(const std::string& base) {
    const fs::path basePath(base);
    const std::string prefix = basePath.filename().string() + ".";
    std::uint64_t highest = 0;
    std::error_code ec;
    const fs::path dir = basePath.has_parent_path() ? basePath.parent_path() : fs::path(".");
    // A folder that cannot be read ends the loop through ec, and the highest number found so far
    // is returned.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        std::uint64_t n = 0;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        auto [ptr, err] = std::from_chars(first, last, n);
        // The whole rest of the name must be a number that fits: with "a.bad.7", "a.bad.12" and
        // "a.bad.12x" the result is 12. A number too large for 64 bits is ignored.
        if (err == std::errc() && ptr == last && n > highest) highest = n;
    }
    return highest;
}

}  // namespace

std::optional<fs::path> Files::MoveAside(const fs::path& file, std::string_view suffix,
                                         std::string* error) {
    const std::string base = file.string() + std::string(suffix);
    auto failed = [&](const fs::path& candidate) {
        SetError(error, "Cannot move " + Excerpt(file.string()) + " aside to " +
                            Excerpt(candidate.string()) + ": " + std::strerror(errno));
        return std::nullopt;
    };
    // The plain name is tried first and only EEXIST leads on to numbers. With "a.bad" and
    // "a.bad.3" taken, the file becomes "a.bad.4"; gaps are not filled.
    if (RenameNoReplace(file, base)) return fs::path(base);
    if (errno != EEXIST) return failed(base);
    // Above the highest number taken, so a name never collides however many were kept before;
    // a few tries cover another process taking the same number at the same moment.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::uint64_t highest = HighestNumberTaken(base);
        // Adding 1 to the largest value would wrap round to 0.
        if (highest == std::numeric_limits<std::uint64_t>::max()) break;
        const fs::path candidate = base + "." + std::to_string(highest + 1);
        if (RenameNoReplace(file, candidate)) return candidate;
        if (errno != EEXIST) return failed(candidate);
    }
    SetError(error, "Cannot move " + Excerpt(file.string()) + " aside: no free name after " +
                        Excerpt(base));
    return std::nullopt;
}

void Files::RemoveStaleTemporaries(const fs::path& target) {
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string name = target.filename().string();
    RemoveStaleTemporariesIn(dir, [&name](std::string_view of) { return of == name; });
}

void Files::RemoveStaleTemporariesIn(const fs::path& dir,
                                     const std::function<bool(std::string_view)>& ofTarget) {
    constexpr std::string_view kTmp = ".tmp.";
    std::error_code ec;
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Exactly ".<target>.tmp.<pid>.<counter>", as OpenTempBeside names them.
        const std::size_t tmp = name.rfind(kTmp);
        // The last ".tmp." is the one that counts, as the target's own name may contain it too. An
        // index below 2 would leave no target name: in ".a.tmp.12.3" it is 2 and the name is "a".
        if (!name.starts_with('.') || tmp == std::string::npos || tmp < 2) continue;
        if (!ofTarget(std::string_view(name).substr(1, tmp - 1))) continue;
        long pid = 0;
        unsigned long counter = 0;
        const char* last = name.data() + name.size();
        auto [dot, pidErr] = std::from_chars(name.data() + tmp + kTmp.size(), last, pid);
        // Zero and negative numbers must not reach kill below, where they stand for groups of
        // processes rather than one.
        if (pidErr != std::errc() || pid <= 0 || dot == last || *dot != '.') continue;
        auto [end2, counterErr] = std::from_chars(dot + 1, last, counter);
        if (counterErr != std::errc() || end2 != last || dot + 1 == last) continue;
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        if (pid == static_cast<long>(::getpid())) continue;  // this run's own write in progress
        // Signal 0 sends nothing and only tests whether the process exists; EPERM means that it
        // does but belongs to another user.
        const bool writerAlive = ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
        // A live process of that number whose file is much older than this run is not the
        // writer any more (the number was reused); a write takes far less than a minute.
        const auto written = it->last_write_time(typeEc);
        // When the time cannot be read the file counts as recent, so it is kept as long as a
        // process of that number is alive.
        const bool longBeforeThisRun = !typeEc && written < kRunStart - std::chrono::minutes(1);
        if (writerAlive && !longBeforeThisRun) continue;
        stale.push_back(it->path());
    }
    // Deleting waits until the listing is over, so the folder is not changed while it is being
    // iterated. A file that cannot be deleted is logged and the rest still go.
    for (const auto& file : stale) {
        std::string why;
        if (!Delete(file, &why)) Log::Warning(why);
    }
}

void Files::FailNextWriteAt(WriteStep step) {
    std::lock_guard lock(FailureMutex());
    // Holds one step at a time: a second call replaces the first, and the failure stays armed
    // until a write reaches that step or ClearWriteFailure runs.
    State().failAt = step;
}

void Files::ClearWriteFailure() {
    std::lock_guard lock(FailureMutex());
    State().failAt.reset();
}

}  // namespace henna
