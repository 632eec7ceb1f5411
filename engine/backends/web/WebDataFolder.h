// WebDataFolder: the data folder of the browser game, kept in the browser's IndexedDB.
//
// The page reads the folder from IndexedDB before the game starts (webPre.js). While the game
// runs, files are written to the in-memory folder as on the desktop: a write is whole the
// moment it returns. Whatever a frame changed reaches IndexedDB right after that frame, in
// one transaction; a flush to the disk has nothing more to do there, so the folder's writes
// count as flushed and durability is the sync's.
//
//   WebDataFolder folder;          // lives as long as the game
//   ... after every frame:
//   folder.SyncIfChanged();
#pragma once

#include "engine/services/FileCalls.h"

namespace henna::web {

class WebDataFolder final : public FileCalls {
  public:
    WebDataFolder();
    ~WebDataFolder() override = default;
    WebDataFolder(const WebDataFolder&) = delete;
    WebDataFolder& operator=(const WebDataFolder&) = delete;

    int Fsync(int fd) override;
    int Rename(const char* from, const char* to) override;

    /// Hands what changed since the last call to IndexedDB. Returns whether anything had.
    bool SyncIfChanged();
    /// Notes a change made without these calls (a file deleted, moved aside).
    void MarkChanged() { changed_ = true; }

  private:
    ScopedFileCalls installed_;
    bool changed_ = false;
};

}  // namespace henna::web
