// Scene-file names of the dress-up components and the operations their buttons may call.
#include "game/dressup/RegisterDressUp.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/dressup/BoyDressing.h"
#include "game/dressup/ChoicesLeft.h"
#include "game/dressup/CoinFlyOut.h"
#include "game/dressup/GirlDressing.h"
#include "game/dressup/GirlJewelry.h"
#include "game/dressup/GirlMakeup.h"
#include "game/dressup/ItemInfo.h"
#include "game/dressup/ItemList.h"

namespace henna::game {
namespace {

// The operations every family member offers its buttons.
template <class T>
ComponentTypeBuilder<T> RegisterFamily(const char* name) {
    auto builder = ComponentRegistry::Register<T>(name);
    // Each cast names one signature, which picks that version should a name be overloaded and
    // turns a method inherited from a base into a pointer to a member of T. A family type without
    // a matching method fails to compile here.
    builder.Method("ShowScrollers", static_cast<void (T::*)(int)>(&T::ShowScrollers))
        .Method("SelectItem", static_cast<void (T::*)(int)>(&T::SelectItem))
        .Method("GetRewardedCoins", static_cast<void (T::*)()>(&T::GetRewardedCoins))
        .Method("CheckVideoStatus", static_cast<void (T::*)()>(&T::CheckVideoStatus))
        .Method("Next", static_cast<void (T::*)()>(&T::Next));
    // Handed back so that a caller can chain operations of its own onto the shared five.
    return builder;
}

}  // namespace

void RegisterDressUpComponents() {
    // The first four types are registered by name alone, with no operation for a button to call.
    ComponentRegistry::Register<CoinFlyOut>("CoinFlyOut");
    ComponentRegistry::Register<ChoicesLeft>("ChoicesLeft");
    ComponentRegistry::Register<ItemList>("ItemList");
    ComponentRegistry::Register<ItemInfo>("ItemInfo");
    // Three more operations are chained on for this type; the other family members stop at the
    // shared five.
    RegisterFamily<GirlMakeup>("GirlMakeup")
        .Method("MakeupDone", &GirlMakeup::MakeupDone)
        .Method("Replay", &GirlMakeup::Replay)
        .Method("Home", &GirlMakeup::Home);
    RegisterFamily<GirlJewelry>("GirlJewelry");
    RegisterFamily<GirlDressing>("GirlDressing");
    RegisterFamily<BoyDressing>("BoyDressing");
}

}  // namespace henna::game
