// Files: the persistent data folder and whole-file operations on it.
//
// Writes are atomic: the new content goes to a temporary file beside the target, is flushed to
// the disk and then renamed over the target, so a crash at any moment leaves either the old or
// the new file whole. Every operation reports failure through its result and an error text;
// nothing throws. Main thread only, except WriteAtomic and WriteAtomicNew, which the file
// worker also runs (FileWriter.h: the game's saves go that way, so the frame never waits).
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace henna {

/// The steps of an atomic write, in the order they run (for failure injection in tests).
enum class WriteStep {
    CreateTemp,   ///< creating the temporary file beside the target
    Write,        ///< writing the content (fails after half of it is written)
    Fsync,        ///< flushing the temporary file to the disk
    Close,        ///< closing the temporary file
    Rename,       ///< renaming the temporary file over the target
    FsyncFolder,  ///< flushing the folder so the rename itself is durable
};

/// "create temporary file", "write", "fsync", "close", "rename", "fsync folder".
[[nodiscard]] const char* WriteStepName(WriteStep step);

/// What a look at a path found (see Files::Lookup).
enum class PathState {
    Missing,  ///< nothing is there
    Present,  ///< something is there: a file, a folder, a device, a link (even a broken one)
    Unknown,  ///< the system could not tell (a folder that cannot be searched, a name too long,
              ///< a loop of links, an I/O error)
};

/// Static facade over the data folder and the file system.
class Files {
  public:
    /// Uses `dir` as the data folder from now on, creating it (and its parents) when missing;
    /// logs an error when it cannot. Forgets the preference store loaded from the old folder.
    static void SetDataDir(const std::filesystem::path& dir);
    /// The data folder: the one set last, else DefaultDataDir() (created on first use).
    [[nodiscard]] static const std::filesystem::path& DataDir();
    /// $XDG_DATA_HOME/henna when that variable holds an absolute path, else
    /// ~/.local/share/henna ($HOME when it is an absolute path, else the account's home).
    /// Pure: creates nothing.
    [[nodiscard]] static std::filesystem::path DefaultDataDir();
    /// DataDir() joined with `fileName`.
    [[nodiscard]] static std::filesystem::path DataPath(std::string_view fileName);

    /// Largest file ReadAll reads unless told otherwise; no file of the game comes near it.
    static constexpr std::size_t kMaxReadBytes = 64u << 20;
    /// Largest save or preference file the game takes: a real one is a few kilobytes, so a
    /// larger one is damaged, and reading it would only hold up the start.
    static constexpr std::size_t kMaxDataFileBytes = 4u << 20;

    /// The whole file, byte for byte; empty when it cannot be read, with the reason in `error`.
    /// Only a regular file (after following links) of at most `maxBytes` is read; a FIFO,
    /// device or folder is refused without blocking. `tooLarge` (when given) tells a file
    /// refused for its size from one that could not be read.
    [[nodiscard]] static std::optional<std::string> ReadAll(const std::filesystem::path& file,
                                                            std::string* error = nullptr,
                                                            std::size_t maxBytes = kMaxReadBytes,
                                                            bool* tooLarge = nullptr);
    /// Replaces `file` with `content` atomically (temporary file, fsync, rename, fsync folder).
    /// On failure the old file is left as it was and no temporary file remains, except when
    /// only the final folder flush failed: the new content is then in place but may not
    /// survive a power cut, the result is still false and `inPlace` is set.
    [[nodiscard]] static bool WriteAtomic(const std::filesystem::path& file,
                                          std::string_view content, std::string* error = nullptr,
                                          bool* inPlace = nullptr);
    /// As WriteAtomic, for a new file: fails (leaving everything as it was) when `file`
    /// already exists, even if it appears while the content is being written.
    [[nodiscard]] static bool WriteAtomicNew(const std::filesystem::path& file,
                                             std::string_view content, std::string* error = nullptr,
                                             bool* inPlace = nullptr);
    /// Removes the temporary files WriteAtomic of `target` left when its writer was killed:
    /// ours by name, written by a process that is gone (or long before this run began).
    /// Nothing else in the folder is touched.
    static void RemoveStaleTemporaries(const std::filesystem::path& target);
    /// As RemoveStaleTemporaries, for the temporary files in `dir` of every target whose file
    /// name `ofTarget` accepts (a folder of many files of one kind, such as photos).
    static void RemoveStaleTemporariesIn(const std::filesystem::path& dir,
                                         const std::function<bool(std::string_view)>& ofTarget);
    /// Whether something is at `file`, without following a final link. Missing only when the
    /// system says there is no such name; anything it cannot answer is Unknown, with the
    /// reason in `error`, so a caller never takes a file it could not see for a missing one.
    [[nodiscard]] static PathState Lookup(const std::filesystem::path& file,
                                          std::string* error = nullptr);
    /// True when something exists at `file` (symbolic links followed).
    [[nodiscard]] static bool Exists(const std::filesystem::path& file);
    /// Deletes `file`; a missing file counts as deleted. Refuses folders.
    static bool Delete(const std::filesystem::path& file, std::string* error = nullptr);
    /// Renames `file` to `file` + `suffix`, or when that is taken to `file` + `suffix` + "." +
    /// a number above every one taken; never replaces an earlier one. Returns the new path.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                          std::string_view suffix,
                                                          std::string* error = nullptr);

    /// Test hook: the next WriteAtomic fails at `step` as if the system call had failed.
    static void FailNextWriteAt(WriteStep step);
    /// Test hook: cancels a failure set up with FailNextWriteAt that has not happened yet.
    static void ClearWriteFailure();
};

}  // namespace henna
