// AdOverlay: the on-screen face of the simulated ad networks.
#include "game/ads/AdOverlay.h"

#include <cmath>
#include <string>

#include "engine/i18n/Translate.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"
#include "sdk/AdScreen.h"
#include "sdk/banner_network/BannerView.h"

namespace henna::game {
namespace {

constexpr Vec2 kCanvas{540, 960};

GameObject* Child(GameObject* parent, const char* name, Vec2 position, Vec2 size) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetLocalPosition({position.x, position.y, 0});
    o->transform().SetSize(size);
    return o;
}

Text* AddText(GameObject* o, const std::string& value, float fontSize, bool bold) {
    Text* t = o->AddComponent<Text>();
    t->text = value;
    t->fontSize = fontSize;
    t->bold = bold;
    t->color = Color::White();
    return t;
}

// Centre of a banner of `size` at `position`, relative to the canvas centre.
Vec2 BannerCentre(sdk::AdPosition position, Vec2 size) {
    const float left = -kCanvas.x / 2 + size.x / 2, right = kCanvas.x / 2 - size.x / 2;
    const float top = -kCanvas.y / 2 + size.y / 2, bottom = kCanvas.y / 2 - size.y / 2;
    switch (position) {
        case sdk::AdPosition::Top:
            return {0, top};
        case sdk::AdPosition::Bottom:
            return {0, bottom};
        case sdk::AdPosition::TopLeft:
            return {left, top};
        case sdk::AdPosition::TopRight:
            return {right, top};
        case sdk::AdPosition::BottomLeft:
            return {left, bottom};
        case sdk::AdPosition::BottomRight:
            return {right, bottom};
        case sdk::AdPosition::Center:
            return {0, 0};
    }
    return {0, bottom};
}

}  // namespace

void AdOverlay::Build() {
    GameObject& root = gameObject();
    root.transform().SetLocalPosition({kCanvas.x / 2, kCanvas.y / 2, 0});
    root.transform().SetSize(kCanvas);

    GameObject* bannerObject = Child(&root, "Banner", {0, kCanvas.y / 2 - 25}, {320, 50});
    Image* strip = bannerObject->AddComponent<Image>();
    strip->color = {0.16f, 0.16f, 0.22f, 1.0f};
    bannerLabel_ =
        AddText(Child(bannerObject, "Label", {0, 0}, {320, 50}), BannerText(), 18, false);
    bannerObject->SetActive(false);
    banner_ = bannerObject;

    GameObject* screen = Child(&root, "FullScreenAd", {0, 0}, kCanvas);
    // The back key treats it as a dialog: it presses the close button when there is one.
    screen->SetTag("Dialog");
    Image* dim = screen->AddComponent<Image>();
    dim->color = {0.05f, 0.04f, 0.08f, 0.92f};
    dim->raycastTarget = true;  // nothing beneath may be pressed while an ad is up
    // TRANSLATORS: over a full-screen advertisement; room for about 20 characters.
    label_ = AddText(Child(screen, "Label", {0, -60}, {460, 60}), _("Sponsored"), 40, true);
    countdown_ = AddText(Child(screen, "Countdown", {0, 20}, {460, 50}), "", 28, false);

    GameObject* close =
        Child(screen, "CloseBtn", {kCanvas.x / 2 - 50, -kCanvas.y / 2 + 50}, {72, 72});
    close->SetTag("DialogClose");
    Image* closeImage = close->AddComponent<Image>();
    closeImage->sprite = Sprite{"btn_close"};
    closeImage->raycastTarget = true;
    close->AddComponent<Button>()->AddListener([] { sdk::CloseActiveAd(); });
    close_ = close;
    screen->SetActive(false);
    fullScreen_ = screen;
}

std::string AdOverlay::BannerText() {
    // TRANSLATORS: the label of the advertisement strip at the bottom of the screen; room for
    // about 28 characters.
    return _("Advertisement");
}

void AdOverlay::OnLanguageChanged() {
    // The full-screen texts are written every frame an ad shows; the strip's only once.
    if (Text* t = bannerLabel_.get()) t->text = BannerText();
}

void AdOverlay::Refresh(const sdk::BannerView* banner) {
    const auto ad = sdk::ActiveAd();
    if (GameObject* screen = fullScreen_.get()) {
        screen->SetActive(ad.has_value());
        if (ad) {
            const bool rewarded = ad->kind == sdk::AdKind::RewardedVideo ||
                                  ad->kind == sdk::AdKind::RewardedPlacement;
            // TRANSLATORS: over a video that pays a reward once watched; room for about 20
            // characters.
            if (Text* t = label_.get()) t->text = rewarded ? _("Rewarded video") : _("Sponsored");
            if (Text* t = countdown_.get()) {
                const int seconds = static_cast<int>(std::ceil(ad->remainingSeconds - 1e-9));
                t->text = Format(rewarded
                                     // TRANSLATORS: under a rewarded video, counting down to
                                     // the reward; room for about 30 characters.
                                     ? n_("Reward in {0} second", "Reward in {0} seconds", seconds)
                                     // TRANSLATORS: under an advertisement, counting down to its
                                     // end; room for about 30 characters.
                                     : n_("Ends in {0} second", "Ends in {0} seconds", seconds),
                                 seconds);
            }
            if (GameObject* close = close_.get()) close->SetActive(ad->closable);
        }
    }
    const bool bannerShown = banner && banner->IsVisible();
    if (GameObject* strip = banner_.get()) {
        strip->SetActive(bannerShown);
        if (bannerShown) {
            const sdk::AdSize size = banner->Size().Resolved(static_cast<int>(kCanvas.x));
            const Vec2 extent{static_cast<float>(size.width), static_cast<float>(size.height)};
            const Vec2 centre = BannerCentre(banner->Position(), extent);
            strip->transform().SetSize(extent);
            strip->transform().SetLocalPosition({centre.x, centre.y, 0});
            if (strip->childCount() > 0) strip->child(0)->transform().SetSize(extent);
        }
    }
    if (ad || bannerShown) BringToFront();
}

void AdOverlay::BringToFront() {
    World& w = world();
    GameObject* self = &gameObject();
    const std::size_t n = w.rootCount();
    if (n < 2 || w.root(n - 1) == self) return;
    // A root goes to the end of the drawing order when it is re-rooted: park it under another
    // active root for a moment (its active state does not change), then make it a root again.
    for (std::size_t i = n; i-- > 0;) {
        GameObject* anchor = w.root(i);
        if (anchor == self || !anchor->activeInHierarchy() || anchor->destroyPending()) continue;
        self->SetParent(anchor);
        self->SetParent(nullptr);
        return;
    }
}

}  // namespace henna::game
