#include "engine/backends/web/WebDataFolder.h"

#include "engine/backends/web/WebPage.h"

namespace henna::web {

WebDataFolder::WebDataFolder() : installed_(*this) {}

int WebDataFolder::Fsync(int /*fd*/) {
    // Nothing reaches a disk from the in-memory folder; the sync after the frame does.
    changed_ = true;
    return 0;
}

int WebDataFolder::Rename(const char* from, const char* to) {
    changed_ = true;
    return FileCalls::Rename(from, to);
}

bool WebDataFolder::SyncIfChanged() {
    if (!changed_) return false;
    changed_ = false;
    henna_web_sync_data();
    return true;
}

}  // namespace henna::web
