// The ad service's component types and the operations buttons may call.
#include "game/ads/RegisterAdService.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ads/AdServiceLinks.h"
#include "game/ads/KelvaneSDK.h"
#include "game/ads/NoVideoPanel.h"

namespace henna::game {

// Binds three component types, and the methods listed for each, to text names, so that scene files
// can refer to them without knowing the C++ classes. Each Register call starts a chain to which
// Method adds one name and member pointer.
void RegisterAdServiceComponents() {
    // The strings are separate from the C++ identifiers: renaming a member leaves its string
    // valid, but changing a string, even an odd spelling like "RateUsRUL", breaks scenes that use
    // it.
    ComponentRegistry::Register<KelvaneSDK>("KelvaneSDK")
        .Method("AdBeforeGamePlay", &KelvaneSDK::AdBeforeGamePlay)
        .Method("ShowRewarderVideoAdVideoNetworkFirst",
                &KelvaneSDK::ShowRewarderVideoAdVideoNetworkFirst)
        .Method("ShowRewarderVideoAd", &KelvaneSDK::ShowRewarderVideoAd)
        .Method("ShowAdmobRewarded", &KelvaneSDK::ShowAdmobRewarded)
        .Method("AdOnLevelComplete", &KelvaneSDK::AdOnLevelComplete)
        .Method("ShowBanner", &KelvaneSDK::ShowBanner)
        .Method("HideBanner", &KelvaneSDK::HideBanner)
        .Method("RateUsRUL", &KelvaneSDK::RateUsRUL)
        .Method("MoreGames", &KelvaneSDK::MoreGames)
        .Method("FaceBook", &KelvaneSDK::FaceBook)
        .Method("Twitter", &KelvaneSDK::Twitter)
        .Method("Gmail", &KelvaneSDK::Gmail)
        .Method("SendEmail", &KelvaneSDK::SendEmail);
    // Two names repeat from KelvaneSDK, but here they lead to this class's own members.
    ComponentRegistry::Register<AdServiceLinks>("AdServiceLinks")
        .Method("RateUsRUL", &AdServiceLinks::RateUsRUL)
        .Method("MoreGames", &AdServiceLinks::MoreGames);
    // Close destroys the object that holds the component, not the component alone.
    ComponentRegistry::Register<NoVideoPanel>("NoVideoPanel").Method("Close", &NoVideoPanel::Close);
}

}  // namespace henna::game
