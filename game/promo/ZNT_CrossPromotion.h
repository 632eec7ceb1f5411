// ZNT_CrossPromotion: a banner (icon and name) or a frame (icon only) that shows the studio's
// other games one after another and opens the shown game's store page when pressed.
//
//   {"type": "ZNT_CrossPromotion", "EnabePromotion": true, "Developr": "HennaGames",
//    "PromoType": "Banner", "RepeatRate": 3, "PromotionPanel": "/Canvas/Promo", ...}
//   and on the promotion's button: {"component": "ZNT_CrossPromotion", "method": "OpenPromoGame"}
//
// The list is assets/CrossPromotion/Developers/<Developr>.xml, read once per run by the first
// component that starts and shared by every later one, whatever their own `Developr`. Icons
// are the sprites "CrossPromotion/Icons/<Developr>/<bundleid>". A list that is missing,
// unreadable or empty hides the promotion (one warning per run).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/Sprite.h"
#include "engine/scene/Enums.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace henna::game {

/// One promoted game.
struct Games {
    std::string Name;
    Sprite Icon;  ///< empty when the game has no icon
    std::string BundleID;
    std::string AppID;
};

enum class Promo : int { Banner = 0, Frame = 1 };

/// The studio's accounts whose games can be promoted; the name is the list's resource name.
enum class Developers : int {
    HennaGames = 0,
    LotusLaneStudio = 1,
    MarigoldPixels = 2,
    PeacockPlay = 3,
    SaffronSprout = 4
};

class ZNT_CrossPromotion final : public Component {
  public:
    bool EnabePromotion = true;
    Developers Developr = Developers::HennaGames;
    Promo PromoType = Promo::Banner;
    float RepeatRate = 3.0f;  ///< seconds of game time between two games
    Ref<GameObject> PromotionPanel, BannerPanel, FramePanel;
    Ref<Image> Icon_banner, Icon_frame;
    Ref<Text> Name_banner;

    template <class V>
    void visit(V& v) {
        v("EnabePromotion", EnabePromotion);
        v("Developr", Developr);
        v("PromoType", PromoType);
        v("RepeatRate", RepeatRate);
        v("PromotionPanel", PromotionPanel);
        v("BannerPanel", BannerPanel);
        v("FramePanel", FramePanel);
        v("Icon_banner", Icon_banner);
        v("Icon_frame", Icon_frame);
        v("Name_banner", Name_banner);
    }

    /// The list has been read in this run (whether or not it held games).
    [[nodiscard]] static bool Initialized();
    /// The games of this run's list, in file order.
    [[nodiscard]] static const std::vector<Games>& PromoGames();

    /// Reads the list once per run; then shows the chosen look and starts the rotation.
    void Start() override;
    /// Reads this component's list into the shared one (assets folder of the running world).
    void GetGames();
    /// Shows the game at `index` and moves on to the next one.
    void RepeatPromo();
    /// Opens the shown game's store page; nothing before a game was shown.
    void OpenPromoGame();

    [[nodiscard]] const std::string& promoLink() const { return promoLink_; }
    [[nodiscard]] const std::string& promoName() const { return promoName_; }

  private:
    Routine Rotate();

    std::string DeveloperFile;
    std::string promoLink_;
    std::string promoName_;
    int index = 0;
};

}  // namespace henna::game

namespace henna {

template <>
struct EnumNames<game::Promo> {
    static constexpr EnumEntry entries[] = {{"Banner", 0}, {"Frame", 1}};
};

template <>
struct EnumNames<game::Developers> {
    static constexpr EnumEntry entries[] = {{"HennaGames", 0},
                                            {"LotusLaneStudio", 1},
                                            {"MarigoldPixels", 2},
                                            {"PeacockPlay", 3},
                                            {"SaffronSprout", 4}};
};

}  // namespace henna
