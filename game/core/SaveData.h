// SaveData: the progress record. One per run; written to "SavedGame.json" after every change.
//
// The field lists below are the file format: member names and order are what the file holds.
// Item lists hold one flag per catalogue item, true while the item is LOCKED.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace henna::game {

struct PlayerProps {
    std::string playerName;
    int32_t playerHealth = 0;
    int32_t playerDamage = 0;
    int32_t playerRange = 0;
    bool isLocked = true;

    template <class V>
    void visit(V& v) {
        v("playerName", playerName);
        v("playerHealth", playerHealth);
        v("playerDamage", playerDamage);
        v("playerRange", playerRange);
        v("isLocked", isLocked);
    }
};

struct GirlMakeupProps {
    std::vector<bool> hairsUnlocked;
    std::vector<bool> blashUnlocked;
    std::vector<bool> eyeLashesUnloched;
    std::vector<bool> eyeShadesUnlocked;
    std::vector<bool> lipStickUnlocked;

    template <class V>
    void visit(V& v) {
        v("hairsUnlocked", hairsUnlocked);
        v("blashUnlocked", blashUnlocked);
        v("eyeLashesUnloched", eyeLashesUnloched);
        v("eyeShadesUnlocked", eyeShadesUnlocked);
        v("lipStickUnlocked", lipStickUnlocked);
    }
};

struct GirlJewelryProps {
    std::vector<bool> bindiUnlocked;
    std::vector<bool> earringsUnlocked;
    std::vector<bool> nosePinUnloched;
    std::vector<bool> necklessUnlocked;

    template <class V>
    void visit(V& v) {
        v("bindiUnlocked", bindiUnlocked);
        v("earringsUnlocked", earringsUnlocked);
        v("nosePinUnloched", nosePinUnloched);
        v("necklessUnlocked", necklessUnlocked);
    }
};

struct GirlDressingProps {
    std::vector<bool> dressUnlocked;
    std::vector<bool> veilUnlocked;
    std::vector<bool> bangelUnloched;
    std::vector<bool> mehndiUnlocked;
    std::vector<bool> malaUnlocked;
    std::vector<bool> purseUnlocked;
    std::vector<bool> mangalsutarUnlocked;

    template <class V>
    void visit(V& v) {
        v("dressUnlocked", dressUnlocked);
        v("veilUnlocked", veilUnlocked);
        v("bangelUnloched", bangelUnloched);
        v("mehndiUnlocked", mehndiUnlocked);
        v("malaUnlocked", malaUnlocked);
        v("purseUnlocked", purseUnlocked);
        v("mangalsutarUnlocked", mangalsutarUnlocked);
    }
};

struct BoyDressingProps {
    std::vector<bool> dressUnlocked;

    template <class V>
    void visit(V& v) {
        v("dressUnlocked", dressUnlocked);
    }
};

class SaveData {
  public:
    /// The single progress record; created with the defaults on first use.
    static SaveData& Instance();

    SaveData() = default;
    /// A record with the defaults, then the given progress; the digest snapshot of a save.
    /// The lists and item records are copied (the snapshot is only read).
    SaveData(int32_t levelsUnlocked, int32_t eventsUnlocked, int32_t coins, bool soundOn,
             bool musicOn, bool vibrationOn, bool rightControls,
             const std::vector<PlayerProps>& _players, const GirlMakeupProps& _girlMakeupProps,
             const GirlJewelryProps& _girlJewelryProps, const GirlDressingProps& _girlDressingProps,
             const BoyDressingProps& _boyDressingProps);

    int32_t LevelsUnlocked = 1;
    int32_t EventsUnlocked = 0;
    int32_t SelectedAvatar = 0;
    std::string ProfileName;
    bool ProfileCreated = false;
    bool isSound = true;
    bool isMusic = true;
    bool isVibration = true;
    bool isRightControls = true;
    int32_t Coins = 0;
    std::vector<PlayerProps> Players;
    GirlMakeupProps girlMakeupProps;
    GirlJewelryProps girlJewelryProps;
    GirlDressingProps girlDressingProps;
    BoyDressingProps boyDressingProps;
    std::string hashOfSaveData;

    template <class V>
    void visit(V& v) {
        v("LevelsUnlocked", LevelsUnlocked);
        v("EventsUnlocked", EventsUnlocked);
        v("SelectedAvatar", SelectedAvatar);
        v("ProfileName", ProfileName);
        v("ProfileCreated", ProfileCreated);
        v("isSound", isSound);
        v("isMusic", isMusic);
        v("isVibration", isVibration);
        v("isRightControls", isRightControls);
        v("Coins", Coins);
        v("Players", Players);
        v("girlMakeupProps", girlMakeupProps);
        v("girlJewelryProps", girlJewelryProps);
        v("girlDressingProps", girlDressingProps);
        v("boyDressingProps", boyDressingProps);
        v("hashOfSaveData", hashOfSaveData);
    }
};

}  // namespace henna::game
