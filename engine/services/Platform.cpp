/*
 * Carries the game's requests to whatever the device's build installed: callbacks for addresses
 * and saved pictures, plain flags for quitting and the screen. The callbacks sit in one
 * process-wide state behind a mutex; they are copied out under it and run unlocked. An address
 * reaches the listeners first and the opener after them; with no opener it is only logged.
 */
#include "engine/services/Platform.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

#include "engine/services/Log.h"

namespace henna {
namespace {

struct PlatformState {
    std::mutex mutex;
    Platform::Opener opener;
    Platform::PictureOfferer pictureOfferer;
    int nextId = 1;
    std::vector<std::pair<int, Platform::Listener>> listeners;
};

PlatformState& State() {
    static PlatformState state;
    return state;
}

// Kept out of the locked state, so setting or reading a flag takes no mutex; Quit called from a
// signal handler could otherwise deadlock on a mutex its own thread holds.
std::atomic<bool> quitRequested{false};
std::atomic<bool> screenNeverSleeps{false};
std::atomic<bool> quitAvailable{true};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

void HeadlessOpener(const std::string& url) {
    Log::Info("Opening address: " + url);
}

}  // namespace

std::string PrintableAddress(std::string_view url) {
    std::string out;
    for (unsigned char c : url) {
        // A newline (0x0a) becomes the four characters \x0a, which with the ending zero fill
        // `code` exactly. Bytes from 0x80 up pass unchanged, so UTF-8 text stays whole.
        if (c < 0x20 || c == 0x7f) {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02x", c);
            out += code;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

bool IsOpenableAddress(std::string_view url) {
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    for (std::string_view scheme : {"http://", "https://", "mailto:"}) {
        // "mailto:" alone is 7 characters, not more than the scheme's own 7, so it is refused.
        if (StartsWithNoCase(url, scheme)) return url.size() > scheme.size();
    }
    return false;
}

void Platform::OpenURL(std::string_view url) {
    const std::string address(url);
    std::vector<Listener> listeners;
    Opener opener;
    {
        // Copying lets a callback call back into Platform, say to remove a listener, without
        // deadlocking on this mutex.
        std::lock_guard lock(State().mutex);
        for (const auto& [id, listener] : State().listeners)
            listeners.push_back(listener);
        opener = State().opener;
    }
    for (const auto& listener : listeners)
        listener(address);
    if (opener) {
        opener(address);
    } else {
        HeadlessOpener(address);
    }
}

void Platform::SetOpener(Opener opener) {
    std::lock_guard lock(State().mutex);
    State().opener = std::move(opener);
}

void Platform::UseHeadlessOpener() {
    // A null function is stored as an empty one, which OpenURL answers with HeadlessOpener.
    SetOpener(nullptr);
}

int Platform::AddListener(Listener listener) {
    std::lock_guard lock(State().mutex);
    const int id = State().nextId++;
    State().listeners.emplace_back(id, std::move(listener));
    return id;
}

void Platform::RemoveListener(int id) {
    std::lock_guard lock(State().mutex);
    std::erase_if(State().listeners, [id](const auto& entry) { return entry.first == id; });
}

void Platform::Quit() noexcept {
    quitRequested.store(true);
}
bool Platform::QuitRequested() noexcept {
    return quitRequested.load();
}
void Platform::ClearQuit() noexcept {
    quitRequested.store(false);
}

bool Platform::QuitAvailable() noexcept {
    return quitAvailable.load();
}
void Platform::SetQuitAvailable(bool available) noexcept {
    quitAvailable.store(available);
}

PictureOffer Platform::OfferPicture(const std::filesystem::path& file) {
    PictureOfferer offerer;
    {
        std::lock_guard lock(State().mutex);
        offerer = State().pictureOfferer;
    }
    return offerer ? offerer(file) : PictureOffer::Kept;
}

void Platform::SetPictureOfferer(PictureOfferer offerer) {
    std::lock_guard lock(State().mutex);
    State().pictureOfferer = std::move(offerer);
}

void Platform::SetScreenNeverSleeps(bool neverSleeps) noexcept {
    screenNeverSleeps.store(neverSleeps);
}
bool Platform::ScreenNeverSleeps() noexcept {
    return screenNeverSleeps.load();
}

UrlCapture::UrlCapture() {
    id_ = Platform::AddListener([this](const std::string& url) { opened_.push_back(url); });
}

UrlCapture::~UrlCapture() {
    Platform::RemoveListener(id_);
}

}  // namespace henna
