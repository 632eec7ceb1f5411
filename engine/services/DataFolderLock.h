// DataFolderLock: one copy of the game per data folder.
//
// Two copies playing on one folder would each save over the other's progress, the last writer
// winning without a word. The game takes this lock on its data folder before it reads anything
// there and holds it for the whole run; a second copy finds it taken and stops.
//
//   auto lock = DataFolderLock::ForThisPlatform();
//   std::string why;
//   if (lock->Acquire(Files::DataDir(), why) == LockOutcome::TakenByAnother) ...  // say so, stop
//
// How the lock is held is the platform's: the desktop takes an advisory flock on a lock file in
// the folder (FlockDataFolderLock), which the kernel lets go of when the process ends however
// it ends, so a run that crashed never blocks the next; the browser build holds a Web Lock of
// the page instead ("the game is open in another tab").
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace henna {

/// What an attempt to take the lock found.
enum class LockOutcome {
    Held,            ///< this copy holds the lock until the lock object goes
    TakenByAnother,  ///< another copy of the game holds it
    Unavailable,     ///< no lock could be taken (a read-only folder...): the game plays on
};

class DataFolderLock {
  public:
    virtual ~DataFolderLock() = default;
    /// Takes the lock of `folder` without waiting; held until this object is destroyed.
    /// `why` says what stood in the way when the result is not Held.
    virtual LockOutcome Acquire(const std::filesystem::path& folder, std::string& why) = 0;

    /// The lock this build of the game uses.
    [[nodiscard]] static std::unique_ptr<DataFolderLock> ForThisPlatform();
};

/// The desktop's lock: flock on "<folder>/.henna.lock" (an empty file, left in place); a second
/// taker is told which process holds it.
class FlockDataFolderLock final : public DataFolderLock {
  public:
    /// Name of the lock file inside the data folder.
    static constexpr const char* kFileName = ".henna.lock";

    FlockDataFolderLock() = default;
    ~FlockDataFolderLock() override;
    FlockDataFolderLock(const FlockDataFolderLock&) = delete;
    FlockDataFolderLock& operator=(const FlockDataFolderLock&) = delete;

    LockOutcome Acquire(const std::filesystem::path& folder, std::string& why) override;

  private:
    int fd_ = -1;
};

}  // namespace henna
