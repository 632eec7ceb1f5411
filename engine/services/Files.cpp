#include "engine/services/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/services/Log.h"
#include "engine/services/Prefs.h"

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

std::string SysError(const std::string& what, const fs::path& file, int err) {
    return what + " " + file.string() + ": " + std::strerror(err);
}

bool EnsureFolder(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec)) {
        Log::Error("Cannot create the data folder " + dir.string() + ": " +
                   (ec ? ec.message() : std::string("not a folder")));
        return false;
    }
    return true;
}

// Consumes the injected failure when it is set for `step`.
bool InjectedFailure(WriteStep step) {
    auto& failAt = State().failAt;
    if (failAt && *failAt == step) {
        failAt.reset();
        return true;
    }
    return false;
}

int OpenTempBeside(const fs::path& target, fs::path& tempPath) {
    static std::atomic<unsigned> counter{0};
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Hidden, named after the target and unique per process and call, so two writers never
        // share a temporary file and a leftover one is easy to recognise.
        tempPath = dir / ("." + target.filename().string() + ".tmp." + std::to_string(getpid()) +
                          "." + std::to_string(counter++));
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteFully(int fd, std::string_view content) {
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool FsyncFolder(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    int err = errno;
    ::close(fd);
    errno = err;
    return ok;
}

// Renames without ever replacing an existing file; false with EEXIST when `to` is taken.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) return false;
    // File systems without RENAME_NOREPLACE: a hard link fails on an existing name as well.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    if (::unlink(from.c_str()) != 0) {
        int err = errno;
        ::unlink(to.c_str());
        errno = err;
        return false;
    }
    return true;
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
    EnsureFolder(dir);
    State().dataDir = dir;
    // The preferences belong to the folder they were read from.
    Prefs::Reload();
}

const fs::path& Files::DataDir() {
    auto& dataDir = State().dataDir;
    if (!dataDir) {
        dataDir = DefaultDataDir();
        EnsureFolder(*dataDir);
    }
    return *dataDir;
}

fs::path Files::DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative values are invalid by the XDG rules and would depend on the working folder.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "henna";
    const char* home = std::getenv("HOME");
    fs::path homeDir;
    if (home && *home) {
        homeDir = home;
    } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
        homeDir = pw->pw_dir;
    } else {
        homeDir = ".";
    }
    return homeDir / ".local" / "share" / "henna";
}

fs::path Files::DataPath(std::string_view fileName) {
    return DataDir() / fs::path(fileName);
}

std::optional<std::string> Files::ReadAll(const fs::path& file, std::string* error) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, SysError("Cannot open", file, errno));
        return std::nullopt;
    }
    std::string content;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) content.reserve(static_cast<size_t>(st.st_size));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            SetError(error, SysError("Cannot read", file, err));
            return std::nullopt;
        }
        content.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return content;
}

bool Files::WriteAtomic(const fs::path& file, std::string_view content, std::string* error) {
    auto report = [&](WriteStep step, int err) {
        SetError(error, std::string("Cannot write ") + file.string() + " (" + WriteStepName(step) +
                            " failed): " + std::strerror(err) + "; the old file is unchanged");
        return false;
    };
    fs::path temp;
    if (InjectedFailure(WriteStep::CreateTemp)) return report(WriteStep::CreateTemp, EIO);
    int fd = OpenTempBeside(file, temp);
    if (fd < 0) return report(WriteStep::CreateTemp, errno);
    auto fail = [&](WriteStep step, int err, bool open) {
        if (open) ::close(fd);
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
    if (::fsync(fd) != 0) return fail(WriteStep::Fsync, errno, true);
    if (InjectedFailure(WriteStep::Close)) return fail(WriteStep::Close, EIO, true);
    if (::close(fd) != 0) return fail(WriteStep::Close, errno, false);
    if (InjectedFailure(WriteStep::Rename)) return fail(WriteStep::Rename, EIO, false);
    if (::rename(temp.c_str(), file.c_str()) != 0) return fail(WriteStep::Rename, errno, false);

    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    int err = 0;
    if (InjectedFailure(WriteStep::FsyncFolder)) {
        err = EIO;
    } else if (!FsyncFolder(dir)) {
        err = errno;
    }
    if (err != 0) {
        SetError(error, "Wrote " + file.string() + " but could not flush its folder (" +
                            std::strerror(err) + "); the new content may not survive a power cut");
        return false;
    }
    return true;
}

bool Files::Exists(const fs::path& file) {
    std::error_code ec;
    return fs::exists(file, ec);
}

bool Files::Delete(const fs::path& file, std::string* error) {
    if (::unlink(file.c_str()) == 0 || errno == ENOENT) return true;
    SetError(error, SysError("Cannot delete", file, errno));
    return false;
}

std::optional<fs::path> Files::MoveAside(const fs::path& file, std::string_view suffix,
                                         std::string* error) {
    const std::string base = file.string() + std::string(suffix);
    for (int n = 0; n < 10000; ++n) {
        fs::path candidate = n == 0 ? fs::path(base) : fs::path(base + "." + std::to_string(n));
        if (RenameNoReplace(file, candidate)) return candidate;
        if (errno != EEXIST) {
            SetError(error, "Cannot move " + file.string() + " aside to " + candidate.string() +
                                ": " + std::strerror(errno));
            return std::nullopt;
        }
    }
    SetError(error, "Cannot move " + file.string() + " aside: every name up to " + base +
                        ".9999 is taken");
    return std::nullopt;
}

void Files::FailNextWriteAt(WriteStep step) {
    State().failAt = step;
}

void Files::ClearWriteFailure() {
    State().failAt.reset();
}

}  // namespace henna
