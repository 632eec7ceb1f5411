#include "game/RegisterGame.h"

#include "engine/EngineTypes.h"
#include "game/ads/RegisterAdService.h"
#include "game/dressup/RegisterDressUp.h"
#include "game/frontend/RegisterLoadingAndCoins.h"
#include "game/frontend/RegisterMenu.h"
#include "game/promo/RegisterPromo.h"
#include "game/story/RegisterStory.h"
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
}

}  // namespace henna::game
