// The game's shared vocabulary: scene names, reward kinds and the tags of tools and targets.
#pragma once

#include <string>

#include "engine/scene/Enums.h"

namespace henna::game {

/// Scene names: a scene is loaded by the text of its value name.
enum class Scenes : int {
    MySplashScreen = 0,
    MyMainMenu = 1,
    MyLevelSelection = 2,
    MyPlayerSelection = 3,
    MyGamePlay = 4,
    GirlSpa = 5,
    BoySpa = 6,
    GirlMehndi = 7,
    BoyMehndi = 8,
    GirlMakeup = 9,
    GirlJewelry = 10,
    GirlDressing = 11,
    BoyDressing = 12,
    Wedding = 13,
};

/// The scene name the loader is given for a value ("GirlMehndi").
std::string SceneName(Scenes scene);

/// What a finished rewarded video pays in a dress-up scene.
enum class RewardType : int { none = 0, SelectionItem = 1, Coins = 2 };

/// Tag texts that mark tools and targets for tool dragging.
struct Tags {
    static constexpr const char* pimpleTag = "Pimple";
    static constexpr const char* eyeBrowTag = "EyeBrow";
    static constexpr const char* tweezerTag = "Tweezer";
    static constexpr const char* pimpleRemoverTag = "PimpleRemover";
    static constexpr const char* maskTag = "Mask";
    static constexpr const char* maskBrushTag = "MaskBrush";
    static constexpr const char* eyeLemonPiecesTag = "EyeLemonPieces";
    static constexpr const char* bowlLemonPiecesTag = "BowlLemonPieces";
    static constexpr const char* towelTag = "Towel";
    static constexpr const char* shampooBottleTag = "ShampooBottle";
    static constexpr const char* shampooLayerTag = "ShampooLayer";
    static constexpr const char* showerTag = "Shower";
    static constexpr const char* haldiLeaveTag = "HaldiLeave";
    static constexpr const char* haldiLayerTag = "HaldiLayer";
    static constexpr const char* haldiSpongeTag = "Sponge";
};

}  // namespace henna::game

namespace henna {

template <>
struct EnumNames<game::Scenes> {
    static constexpr EnumEntry entries[] = {
        {"MySplashScreen", 0}, {"MyMainMenu", 1}, {"MyLevelSelection", 2}, {"MyPlayerSelection", 3},
        {"MyGamePlay", 4},     {"GirlSpa", 5},    {"BoySpa", 6},           {"GirlMehndi", 7},
        {"BoyMehndi", 8},      {"GirlMakeup", 9}, {"GirlJewelry", 10},     {"GirlDressing", 11},
        {"BoyDressing", 12},   {"Wedding", 13}};
};

template <>
struct EnumNames<game::RewardType> {
    static constexpr EnumEntry entries[] = {{"none", 0}, {"SelectionItem", 1}, {"Coins", 2}};
};

}  // namespace henna
