// KelvaneSDK: the one ad service in front of the banner network and the video network.
//
// It lives in the first scene, makes itself the single live instance, and survives every
// later scene load. Scenes reach it through `instance`, which may be empty: test it first.
// Network notifications may come from other threads; they are queued and handled here on
// the main thread, in the service's Update.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/RewarderVideoEvent.h"

namespace henna::game {

class KelvaneSDK final : public Component {
public:
    /// The single live service; empty until the first service starts, and once it is gone.
    static inline Ref<KelvaneSDK> instance;

    /// Raised with true when a rewarded video was watched to the end.
    RewarderVideoEvent rewarderVideoEvent;

    /// Shows an interstitial now if one is ready (before a story scene is left).
    void AdBeforeGamePlay();
    /// Starts a rewarded video, video network first; shows the no-video panel when none is ready.
    void ShowRewarderVideoAdVideoNetworkFirst();
    /// Makes the banner visible; nothing when no banner was requested.
    void ShowBanner();
    void HideBanner();

    // Outbound links.
    void RateUsRUL();
    void MoreGames();
    void FaceBook();
    void Twitter();
    void Gmail();
    void SendEmail();
};

}  // namespace henna::game
