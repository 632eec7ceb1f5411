/*
 * Passes a scene's button presses on to the live KelvaneSDK, or drops them when there is none.
 */
#include "game/ads/AdServiceLinks.h"

#include "game/ads/KelvaneSDK.h"

namespace henna::game {

void AdServiceLinks::RateUsRUL() {
    if (KelvaneSDK* ads = KelvaneSDK::instance.get()) ads->RateUsRUL();
}

void AdServiceLinks::MoreGames() {
    if (KelvaneSDK* ads = KelvaneSDK::instance.get()) ads->MoreGames();
}

}  // namespace henna::game
