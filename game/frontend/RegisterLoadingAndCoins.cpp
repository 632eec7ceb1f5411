// The splash screen's and the coin counter's component types.
#include "game/frontend/RegisterLoadingAndCoins.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/frontend/CoinsAdder.h"
#include "game/frontend/ZNT_SplashScreen.h"

namespace henna::game {

void RegisterLoadingAndCoinsComponents() {
    ComponentRegistry::Register<ZNT_SplashScreen>("ZNT_SplashScreen");
    ComponentRegistry::Register<CoinsAdder>("CoinsAdder")
        .Method("ResetVlaues", &CoinsAdder::ResetVlaues);
}

}  // namespace henna::game
