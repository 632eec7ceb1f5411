/*
 * Makes the promotion component available to scenes under its type name, with OpenPromoGame as a
 * method buttons can call.
 */
#include "game/promo/RegisterPromo.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/promo/ZNT_CrossPromotion.h"

namespace henna::game {

void RegisterPromoComponents() {
    ComponentRegistry::Register<ZNT_CrossPromotion>("ZNT_CrossPromotion")
        .Method("OpenPromoGame", &ZNT_CrossPromotion::OpenPromoGame);
}

}  // namespace henna::game
