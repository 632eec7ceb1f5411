#include "game/RegisterGame.h"

#include "engine/media/AudioSource.h"
#include "engine/world/EngineTypes.h"
#include "game/ads/RegisterAdService.h"
#include "game/core/SoundSettings.h"
#include "game/dressup/RegisterDressUp.h"
#include "game/frontend/RegisterLoadingAndCoins.h"
#include "game/frontend/RegisterMenu.h"
#include "game/gameplay/RegisterGameplay.h"
#include "game/gameplay/RegisterOfferWall.h"
#include "game/gameplay/guard/RegisterGuard.h"
#include "game/photo/RegisterPhoto.h"
#include "game/promo/RegisterPromo.h"
#include "game/rewards/RegisterRewards.h"
#include "game/story/RegisterStory.h"
#include "game/ui_anim/BgSoundController.h"
#include "game/ui_anim/RegisterUiAnim.h"

namespace henna::game {

// One line per subsystem; each lists its own components in its folder.
void RegisterGameComponents() {
    RegisterEngineComponents();
    RegisterUiAnimComponents();
    RegisterStoryComponents();
    RegisterDressUpComponents();
    RegisterLoadingAndCoinsComponents();
    RegisterAdServiceComponents();
    RegisterMenuComponents();
    RegisterPromoComponents();
    RegisterPhotoComponents();
    RegisterRewardsComponents();
    RegisterOfferWallComponents();
    // Every audio source follows the player's settings from the moment it wakes, and a scene
    // with music of its own ends the tune kept from earlier scenes.
    AudioSource::SetWakeHook([](AudioSource& source) {
        ApplySoundSettings(source);
        if (IsMusicSource(source)) BgSoundController::MusicSourceWakes(source);
    });
    RegisterGameplayComponents();
    RegisterGuardComponents();
}

}  // namespace henna::game
