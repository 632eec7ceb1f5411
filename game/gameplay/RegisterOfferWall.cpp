/*
 * Enters the offer wall component under its class name, with RewardedVideoCompleted as the one
 * method bound by name.
 */
#include "game/gameplay/RegisterOfferWall.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/gameplay/ZNT_OfferWall.h"

namespace henna::game {

void RegisterOfferWallComponents() {
    ComponentRegistry::Register<ZNT_OfferWall>("ZNT_OfferWall")
        .Method("RewardedVideoCompleted", &ZNT_OfferWall::RewardedVideoCompleted);
}

}  // namespace henna::game
