#include "engine/backends/web/WebPlatform.h"

#include <string>

#include "engine/backends/web/WebPage.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"

namespace henna::web {

WebPlatform::WebPlatform() {
    Platform::SetOpener([](const std::string& url) {
        if (!IsOpenableAddress(url)) {
            Log::Warning("Refused to open address: " + PrintableAddress(url) +
                         " (only http, https and mailto addresses are opened)");
            return;
        }
        Log::Info("Opening address: " + url);
        henna_web_open_url(url.c_str());
    });
    Platform::SetPictureOfferer([](const std::filesystem::path& file) {
        henna_web_offer_file(file.c_str(), file.filename().c_str(), "image/png");
    });
    Platform::SetQuitAvailable(false);
}

WebPlatform::~WebPlatform() {
    Platform::UseHeadlessOpener();
    Platform::SetPictureOfferer(nullptr);
    Platform::SetQuitAvailable(true);
}

bool WebPlatform::storageKept() const {
    return henna_web_storage_kept() != 0;
}

void WebPlatform::AfterFrame() {
    dataFolder_.SyncIfChanged();
    if (const bool awake = Platform::ScreenNeverSleeps(); awake != awake_) {
        awake_ = awake;
        henna_web_keep_awake(awake ? 1 : 0);
    }
}

}  // namespace henna::web
