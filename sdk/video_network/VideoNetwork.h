// VideoNetwork: the simulated video ad network (plain and rewarded placements, consent
// metadata).
//
// Initialise it (only where supported) with the game identifier, ask IsReady, then Show.
// Every Show calls its result handler exactly once, at a later AdClock::Tick: when the ad
// ends by itself (Finished, or Skipped as scripted), when the player closes it (Skipped), or
// at once when it cannot be shown (Failed: not ready, or another ad on screen).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/video_network/VideoNetworkScript.h"

namespace henna::sdk {

/// The network as a whole; all static.
class VideoNetwork {
  public:
    using ResultHandler = std::function<void(ShowResult result)>;

    /// Keeps one metadata value (e.g. category "gdpr", key "consent"); later sets replace it.
    static void SetMetaData(const std::string& category, const std::string& key,
                            const std::string& value);
    /// A value set by SetMetaData, if any.
    [[nodiscard]] static std::optional<std::string> MetaData(const std::string& category,
                                                             const std::string& key);

    /// Whether the network runs on this device (the script's `supported`).
    [[nodiscard]] static bool IsSupported();
    /// Starts the network; ignored where not supported. Later calls replace the values.
    static void Initialize(std::string gameId, bool testMode);
    [[nodiscard]] static bool IsInitialized();
    /// The identifier passed to Initialize; empty before.
    [[nodiscard]] static std::string GameId();
    /// The test flag passed to Initialize.
    [[nodiscard]] static bool TestMode();

    /// Supported, initialised and listed in the script's readyPlacements.
    [[nodiscard]] static bool IsReady(const std::string& placementId);
    /// Shows a placement; the outcome comes from the script's nextResults (consumed only by
    /// shows of a ready placement). The handler may be empty.
    static void Show(const std::string& placementId, ResultHandler resultHandler = {});

    /// The live script; edits apply to shows started afterwards.
    [[nodiscard]] static VideoNetworkScript& Script();
};

}  // namespace henna::sdk
