// SaveData: the single progress record of a run.
#include "game/core/SaveData.h"

#include "engine/services/RunReset.h"

namespace henna::game {
// Members without a parameter (SelectedAvatar, ProfileName, ProfileCreated, hashOfSaveData) keep
// their header defaults, so SaveProgress gets a snapshot with an empty digest to hash. The three
// integers and four flags sit side by side: swapped arguments still compile and would change the
// digest.
SaveData::SaveData(int32_t levelsUnlocked, int32_t eventsUnlocked, int32_t coins, bool soundOn,
                   bool musicOn, bool vibrationOn, bool rightControls,
                   const std::vector<PlayerProps>& _players,
                   const GirlMakeupProps& _girlMakeupProps,
                   const GirlJewelryProps& _girlJewelryProps,
                   const GirlDressingProps& _girlDressingProps,
                   const BoyDressingProps& _boyDressingProps)
    : LevelsUnlocked(levelsUnlocked),
      EventsUnlocked(eventsUnlocked),
      isSound(soundOn),
      isMusic(musicOn),
      isVibration(vibrationOn),
      isRightControls(rightControls),
      Coins(coins),
      Players(_players),
      girlMakeupProps(_girlMakeupProps),
      girlJewelryProps(_girlJewelryProps),
      girlDressingProps(_girlDressingProps),
      boyDressingProps(_boyDressingProps) {}

SaveData& SaveData::Instance() {
    // ResetProgressKeepingSettings assigns into this object rather than replacing it.
    return RunInstance<SaveData>();
}

}  // namespace henna::game
