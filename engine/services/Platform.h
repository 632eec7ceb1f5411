// Platform: what the game asks of the device: open an address, quit, keep the screen awake,
// hand a picture it saved to the player.
//
// Addresses go through an installable opener. The default one (headless runs and tests) only
// logs "Opening address: <url>"; the desktop game installs one that hands http, https and
// mailto addresses to xdg-open (DesktopOpener.cpp), the browser one that opens a new tab.
// Every request is also shown to the listeners, so a test sees what the game asked to open
// whichever opener is installed.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace henna {

/// True for an address the desktop opener may hand on: "http://", "https://" (any letter
/// case) or "mailto:" followed by something, with no control characters or spaces.
[[nodiscard]] bool IsOpenableAddress(std::string_view url);
/// The address as it may go into a log line: control characters written as \xNN.
[[nodiscard]] std::string PrintableAddress(std::string_view url);

/// Where a picture handed to Platform::OfferPicture went, so the game tells the player what
/// truly happened to it.
enum class PictureOffer {
    Kept,        ///< left where the game saved it (the desktop's pictures folder)
    Shared,      ///< the share sheet is open with it (the player may still close it)
    Downloaded,  ///< handed to the browser as a download
    NotOffered,  ///< the platform could not hand it over
};

/// Static facade over the process-wide platform services.
class Platform {
  public:
    using Opener = std::function<void(const std::string&)>;
    using Listener = std::function<void(const std::string&)>;
    using PictureOfferer = std::function<PictureOffer(const std::filesystem::path&)>;

    /// Tells the listeners, then hands the address to the installed opener. Never blocks.
    static void OpenURL(std::string_view url);
    /// Installs `opener` for every later OpenURL; an empty function restores the default.
    static void SetOpener(Opener opener);
    /// Installs the default opener, which only logs the address.
    static void UseHeadlessOpener();
    /// Installs the desktop opener: starts `program` (found through PATH) with the address as
    /// its one argument, without a shell and without waiting for it; refuses with a warning
    /// any address that IsOpenableAddress rejects. Tests pass a program of their own. Only
    /// the desktop build has it.
    static void UseDesktopOpener(std::string program = "xdg-open");
    /// Adds a listener for OpenURL requests; returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    /// Asks the main loop to end after the current frame. Safe from a signal handler.
    static void Quit() noexcept;
    /// True once Quit was called (until ClearQuit).
    [[nodiscard]] static bool QuitRequested() noexcept;
    /// Forgets an earlier Quit (tests, and a loop that is started again).
    static void ClearQuit() noexcept;
    /// Whether the game can be quit from inside (true unless set: a browser page cannot).
    [[nodiscard]] static bool QuitAvailable() noexcept;
    static void SetQuitAvailable(bool available) noexcept;

    /// Hands a picture the game has just saved (a wedding photo) to the player and says where
    /// it went. The desktop keeps it in the pictures folder and does nothing more; the browser
    /// offers it to share or download. With no offerer installed the picture is Kept.
    [[nodiscard]] static PictureOffer OfferPicture(const std::filesystem::path& file);
    /// Installs `offerer` for every later OfferPicture; an empty function removes it.
    static void SetPictureOfferer(PictureOfferer offerer);

    /// Whether the screen should be kept from dimming or sleeping; the window backend applies it.
    static void SetScreenNeverSleeps(bool neverSleeps) noexcept;
    [[nodiscard]] static bool ScreenNeverSleeps() noexcept;
};

/// Records every address the game asks to open while it lives; used by tests.
class UrlCapture {
  public:
    UrlCapture();
    ~UrlCapture();
    UrlCapture(const UrlCapture&) = delete;
    UrlCapture& operator=(const UrlCapture&) = delete;

    /// Addresses in the order they were asked for.
    [[nodiscard]] const std::vector<std::string>& opened() const { return opened_; }
    void Clear() { opened_.clear(); }

  private:
    int id_ = 0;
    std::vector<std::string> opened_;
};

}  // namespace henna
