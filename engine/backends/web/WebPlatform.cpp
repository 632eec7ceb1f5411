/*
 * Connects the game's platform hooks to the page's functions. The constructor installs callbacks
 * for addresses, pictures and languages, and the destructor takes them out again, so the object
 * must live as long as the hooks are used. AfterFrame compares the game's present state with what
 * the page was last told and calls it only on a difference.
 */
#include "engine/backends/web/WebPlatform.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backends/web/WebPage.h"
#include "engine/i18n/Language.h"
#include "engine/i18n/SystemLanguages.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"

namespace henna::web {
namespace {

// navigator.languages: "hi-IN,hi,en-US,en" -> {"hi-IN", "hi", "en-US", "en"}.
std::vector<std::string> BrowserLanguages() {
    std::string list(64, '\0');
    const int length = henna_web_languages(list.data(), static_cast<int>(list.size()));
    // The page returns the length of the whole list, even when it was cut short. A length of 80
    // does not fit in 64 bytes, so the list is fetched again into 81, one more than its text.
    if (length >= static_cast<int>(list.size())) {
        list.assign(static_cast<std::size_t>(length) + 1, '\0');
        (void)henna_web_languages(list.data(), static_cast<int>(list.size()));
    }
    // Drops the unused zero bytes; a negative length counts as an empty list.
    list.resize(static_cast<std::size_t>(std::max(0, length)));
    std::vector<std::string> languages;
    std::size_t from = 0;
    while (from <= list.size()) {
        // A missing comma counts as one at the end, so the last name is taken too. For "hi,en"
        // `comma` is 2, then 5, and `from` goes 0, 3, 6, which ends the loop.
        const std::size_t comma = std::min(list.find(',', from), list.size());
        if (comma > from) languages.push_back(list.substr(from, comma - from));
        from = comma + 1;
    }
    return languages;
}

}  // namespace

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
        switch (henna_web_offer_file(file.c_str(), file.filename().c_str(), "image/png")) {
            case 1:
                return PictureOffer::Shared;
            case 2:
                return PictureOffer::Downloaded;
            default:
                return PictureOffer::NotOffered;
        }
    });
    Platform::SetQuitAvailable(false);
    SetSystemLanguageSource(BrowserLanguages);
}

WebPlatform::~WebPlatform() {
    SetSystemLanguageSource({});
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
    if (const std::string_view code = Language::Current().code; code != toldLanguage_) {
        // The copy also gives the page a terminated text, which a string_view does not promise.
        toldLanguage_ = code;
        henna_web_set_language(toldLanguage_.c_str());
    }
}

}  // namespace henna::web
