// WebPlatform: the browser's answers to what the game asks of the device.
//
//   web::WebPlatform platform;     // installs itself; lives as long as the game
//   ... after every frame:
//   platform.AfterFrame(world);
//
// Addresses open in a new tab (http, https and mailto only, as on the desktop); a photo the
// game saved is offered to the player to share or download; the game has no Exit, since a
// page is left by the browser; the screen is kept awake through the Wake Lock API while the
// game asks for it; the data folder's changes reach IndexedDB after each frame. The system's
// languages are the browser's (navigator.languages), and the page hears which one the game
// speaks, so its own notices speak it too.
#pragma once

#include <string>

#include "engine/backends/web/WebDataFolder.h"

namespace henna::web {

class WebPlatform {
  public:
    /// The browser's data folder, mounted by the page before the program starts.
    static constexpr const char* kDataDir = "/data";
    /// Where photos are kept (so the menu's thumbnail shows this browser's last one).
    static constexpr const char* kPhotoDir = "/data/photos";

    WebPlatform();
    ~WebPlatform();
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    /// True when the page keeps the data folder in IndexedDB.
    [[nodiscard]] bool storageKept() const;
    /// Syncs the data folder, follows the game's wish to keep the screen awake, and tells the
    /// page when the game's language has changed.
    void AfterFrame();
    /// The data folder (for changes made without a write: a file deleted or moved aside).
    [[nodiscard]] WebDataFolder& dataFolder() { return dataFolder_; }

  private:
    WebDataFolder dataFolder_;
    bool awake_ = false;
    std::string toldLanguage_;  // the language the page last heard of (none yet)
};

}  // namespace henna::web
