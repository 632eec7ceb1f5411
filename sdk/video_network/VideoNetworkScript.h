// VideoNetworkScript: how the simulated video network behaves, set by tests and by the
// game's ad settings. Read when a show starts; change it between ticks.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace henna::sdk {

/// How a shown placement ended, as passed to the result handler.
enum class ShowResult { Failed, Skipped, Finished };

/// Behaviour of the video network; defaults: supported, both game placements ready, every
/// show watched to the end.
struct VideoNetworkScript {
    bool supported = true;  ///< IsSupported; when false nothing is ever ready.
    /// Placements IsReady reports once initialised. They stay ready after a show.
    std::vector<std::string> readyPlacements{"video", "rewardedVideo"};
    /// Placements shown as rewarded (closable at once); any other is a plain video.
    std::vector<std::string> rewardedPlacements{"rewardedVideo"};
    /// Outcome of the next shows of a ready placement, front first; Finished when empty.
    std::deque<ShowResult> nextResults;
    double adDurationSeconds = 15.0;         ///< A Finished show plays this long.
    double skipAfterSeconds = 1.0;           ///< A scripted Skipped show ends after this.
    double videoClosableAfterSeconds = 0.0;  ///< A plain video may be closed from then.
    /// Deliver this network's notifications on the SDK's worker thread (see AdClock::Tick).
    bool deliverOnWorkerThread = false;
};

}  // namespace henna::sdk
