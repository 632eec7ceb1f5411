// BannerNetworkScript: how the simulated banner network behaves, set by tests and by the
// game's ad settings. Read when a load or a show starts; change it between ticks.
#pragma once

#include <string>

namespace henna::sdk {

/// What a rewarded video pays when watched to the end.
struct Reward {
    double amount = 0.0;
    std::string type;
};

/// How a shown rewarded video of the banner network ends by itself.
enum class RewardedOutcome {
    Finish,       ///< Plays rewardedDurationSeconds, reports rewarded, then closed.
    ClosedEarly,  ///< The viewer leaves after rewardedClosedEarlyAfterSeconds: closed only.
};

/// Behaviour of the banner network; defaults fill every request after loadDelaySeconds.
struct BannerNetworkScript {
    double loadDelaySeconds = 0.5;  ///< From a load call to its outcome, for every ad kind.

    bool bannerLoads = true;  ///< A banner that does not load never shows.

    bool interstitialLoads = true;
    std::string interstitialFailMessage = "No fill";  ///< Passed to OnAdFailedToLoad.
    double interstitialDurationSeconds = 5.0;         ///< Closes by itself after this.
    double interstitialClosableAfterSeconds = 0.0;    ///< The player may close it from then.

    bool rewardedLoads = true;
    std::string rewardedFailMessage = "No fill";
    double rewardedDurationSeconds = 15.0;
    RewardedOutcome rewardedOutcome = RewardedOutcome::Finish;
    double rewardedClosedEarlyAfterSeconds = 1.0;
    Reward reward{10.0, "coins"};

    /// A shown interstitial or rewarded video also reports leaving the application, right
    /// after opening (the viewer tapped the ad).
    bool leaveApplicationOnShow = false;

    /// Deliver this network's notifications on the SDK's worker thread (see AdClock::Tick).
    bool deliverOnWorkerThread = false;
};

}  // namespace henna::sdk
