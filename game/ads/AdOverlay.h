// AdOverlay: draws what the simulated ad networks show, on top of every scene.
//
// One root object kept across loads, built in code by the ad service. While a full-screen ad
// is on screen it covers the canvas with a dim panel that takes every press (it is raised to
// the top of the drawing order each frame), a label ("Sponsored" or "Rewarded video"), a
// countdown and, once the network allows it, a close button that closes the ad. The banner is
// drawn at its position and takes no presses.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace henna::sdk {
class BannerView;
}

namespace henna::game {

class AdOverlay final : public Component {
  public:
    /// Creates the overlay's objects under this object (once, right after AddComponent).
    void Build();
    /// Shows the ad on screen now and `banner` (may be null), and keeps itself on top.
    void Refresh(const sdk::BannerView* banner);

    /// The full-screen part; active while a full-screen ad is on screen.
    [[nodiscard]] GameObject* fullScreen() const { return fullScreen_.get(); }
    /// The banner part; active while the banner is visible.
    [[nodiscard]] GameObject* bannerObject() const { return banner_.get(); }
    /// The close button; active once the ad on screen may be closed.
    [[nodiscard]] GameObject* closeButton() const { return close_.get(); }
    [[nodiscard]] Text* label() const { return label_.get(); }
    [[nodiscard]] Text* countdown() const { return countdown_.get(); }
    void OnLanguageChanged() override;

  private:
    void BringToFront();
    static std::string BannerText();

    Ref<GameObject> fullScreen_;
    Ref<GameObject> banner_;
    Ref<GameObject> close_;
    Ref<Text> bannerLabel_;
    Ref<Text> label_;
    Ref<Text> countdown_;
};

}  // namespace henna::game
