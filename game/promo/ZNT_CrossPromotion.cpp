/*
 * Shows promoted games in turn from a list that is loaded once and shared by the components of a
 * run. Start fills the shared list if no earlier component did, then either hides the panel or
 * starts Rotate, which calls RepeatPromo between waits. RepeatPromo displays one game and stores
 * its store address in promoLink_, which OpenPromoGame opens when pressed. The list is shared, but
 * each component keeps its own index and link, so two promotions can show different games.
 */
#include "game/promo/ZNT_CrossPromotion.h"

#include <filesystem>

#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/services/RunReset.h"
#include "engine/world/World.h"
#include "game/ads/KelvaneSDK.h"
#include "game/promo/PromoList.h"

namespace henna::game {
namespace {

// The list every promotion of a run shares.
struct SharedPromoList {
    bool initialized = false;
    std::vector<Games> games;
};

SharedPromoList& Shared() {
    return RunInstance<SharedPromoList>();
}

void Show(const Ref<GameObject>& object, bool visible) {
    if (GameObject* o = object.get()) o->SetActive(visible);
}

// A game without an icon shows none, rather than a blank tile in the image's colour.
void ShowIcon(Image* image, const Sprite& icon) {
    if (!image) return;
    image->sprite = icon;
    image->color.a = icon ? 1.0f : 0.0f;
}

}  // namespace

bool ZNT_CrossPromotion::Initialized() {
    return Shared().initialized;
}

const std::vector<Games>& ZNT_CrossPromotion::PromoGames() {
    return Shared().games;
}

void ZNT_CrossPromotion::Start() {
    // This runs even when EnabePromotion is off, so a disabled component that starts first still
    // decides, by its own Developr, which list the others get.
    if (!Initialized()) GetGames();
    if (!EnabePromotion || PromoGames().empty()) {
        // Nothing to rotate through: the promotion stays out of the player's way.
        Show(PromotionPanel, false);
        return;
    }
    StartCoroutine(Rotate());
    Show(PromotionPanel, true);
    Show(FramePanel, PromoType == Promo::Frame);
    Show(BannerPanel, PromoType == Promo::Banner);
}

Routine ZNT_CrossPromotion::Rotate() {
    // The first game appears after one second; until then promoLink_ is empty and a press does
    // nothing.
    co_await Wait(1.0);
    while (true) {
        RepeatPromo();
        co_await Wait(RepeatRate);
    }
}

void ZNT_CrossPromotion::GetGames() {
    SharedPromoList& shared = Shared();
    // Set before the read, so a failure also counts as done: later components find an empty list
    // and hide without reading or warning again.
    shared.initialized = true;
    const std::string developer = EnumToString(Developr);
    const std::filesystem::path assets = world().config().assetDir / "CrossPromotion";
    const std::filesystem::path file = assets / "Developers" / (developer + ".xml");
    std::string error;
    const auto text = Files::ReadAll(file, &error);
    if (!text) {
        Log::Warning("Cross-promotion hidden: cannot read " + file.string() + " (" + error + ")");
        return;
    }
    DeveloperFile = *text;
    PromoListResult list = ParsePromoList(DeveloperFile);
    for (const std::string& warning : list.warnings)
        Log::Warning(warning + " in " + file.string());
    if (!list.parsed) {
        Log::Warning("Cross-promotion hidden: " + file.string() + ": " + list.error);
        return;
    }
    if (list.games.empty()) {
        Log::Warning("Cross-promotion hidden: " + file.string() + " lists no games");
        return;
    }
    for (PromoEntry& entry : list.games) {
        // The identifier passed IsSafeBundleId, so the icon stays inside the icons folder.
        const std::string icon = "CrossPromotion/Icons/" + developer + "/" + entry.bundleid;
        // Stays empty when the game has no .svg file, which ShowIcon turns into a fully
        // transparent image.
        Sprite sprite;
        if (Files::Exists(assets / "Icons" / developer / (entry.bundleid + ".svg")))
            sprite.name = icon;
        shared.games.push_back(
            {std::move(entry.name), sprite, std::move(entry.bundleid), std::move(entry.appid)});
    }
}

void ZNT_CrossPromotion::RepeatPromo() {
    const std::vector<Games>& games = PromoGames();
    if (games.empty()) return;
    if (index < 0 || index >= static_cast<int>(games.size())) index = 0;
    const Games& game = games[static_cast<std::size_t>(index)];
    promoName_ = game.Name;
    if (PromoType == Promo::Banner) {
        ShowIcon(Icon_banner.get(), game.Icon);
        if (Text* name = Name_banner.get()) name->text = promoName_;
    } else {
        ShowIcon(Icon_frame.get(), game.Icon);
    }
    const KelvaneSDK* ads = KelvaneSDK::instance.get();
    // Without a live KelvaneSDK instance the default address pattern is used, so the link does not
    // depend on the ads component being in the scene.
    promoLink_ = KelvaneSDK::StorePageAddress(
        ads ? ads->storeDetailsURL : KelvaneSDK::kDefaultStoreDetailsURL, game.BundleID);
    // With three games the index runs 0, 1, 2, 0; with a single game it stays at 0.
    index = index + 1 >= static_cast<int>(games.size()) ? 0 : index + 1;
}

void ZNT_CrossPromotion::OpenPromoGame() {
    if (promoLink_.empty()) return;
    Platform::OpenURL(promoLink_);
}

}  // namespace henna::game
