// The browser's data folder lock: the page takes a Web Lock on the folder before the program
// starts (webPre.js) and holds it for the page's life; a second tab never starts its program,
// and says that the game is open in another tab. By the time the game asks, the lock is held.
#include "engine/services/DataFolderLock.h"

namespace henna {
namespace {

class WebDataFolderLock final : public DataFolderLock {
  public:
    LockOutcome Acquire(const std::filesystem::path& /*folder*/, std::string& /*why*/) override {
        return LockOutcome::Held;
    }
};

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::ForThisPlatform() {
    return std::make_unique<WebDataFolderLock>();
}

}  // namespace henna
