// DressUpPlay: plays the shipped dress-up scenes the way a player does: taps on tabs and item
// buttons through the test world's pointer (scrolling a list by dragging when the item is out
// of view), with a live ad service on the simulated networks.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerRouter.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "game/ads/AdOverlay.h"
#include "game/ads/KelvaneSDK.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/dressup/ItemList.h"
#include "sdk/AdPlatform.h"
#include "sdk/AdScreen.h"
#include "sdk/banner_network/BannerNetwork.h"
#include "sdk/video_network/VideoNetwork.h"

namespace henna::game::testing {

/// Where the shipped dress-up scenes keep their parts.
inline std::string ItemPath(const std::string& scroller, int i) {
    return "/Canvas/SidePanel/" + scroller + "/Content/Item" + std::to_string(i);
}

/// A run of the game in a test world, by default with the ad service live before the first
/// dress-up scene, as it is when the game starts from its splash screen.
class DressUpRun {
  public:
    explicit DressUpRun(const std::filesystem::path& dataDir = {}, bool withAds = true)
        : tw_(Options(dataDir)) {
        RegisterGameComponents();
        if (withAds) StartAdService();
    }

    TestWorld& tw() { return tw_; }

    /// Starts the ad service the way the game does: in the splash scene, from which it
    /// survives every later load. The banner network's rewarded video is loaded by then.
    void StartAdService() {
        ASSERT_TRUE(tw_.LoadScene("MySplashScreen"));
        tw_.StepSeconds(1.0);
        ASSERT_NE(KelvaneSDK::instance.get(), nullptr);
    }
    [[nodiscard]] KelvaneSDK* ads() const { return KelvaneSDK::instance.get(); }

    /// Loads a scene as the first scene of the run and lets its controller start.
    void Enter(const std::string& scene) {
        ASSERT_TRUE(tw_.LoadScene(scene)) << scene;
        tw_.Step(2);
    }

    GameObject* Find(const std::string& path) {
        GameObject* o = tw_.Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }

    /// Taps an object, checking the press reaches it and nothing covers it. Panels pop in,
    /// so it first gives the object up to five seconds to be shown where a press reaches it.
    void Tap(const std::string& path) {
        const Ref<GameObject> ref(Find(path));
        for (int frame = 0; frame < 300 && ref && !Reachable(*ref.get()); ++frame)
            tw_.Step();
        GameObject* o = ref.get();
        if (!o) return;
        ASSERT_TRUE(o->activeInHierarchy()) << path << " is hidden";
        ASSERT_EQ(tw_.world().pointer().HitTest(TestWorld::CenterOf(o)), o)
            << path << " is covered";
        tw_.TapObject(o);
    }

    bool Reachable(GameObject& o) {
        return o.activeInHierarchy() &&
               tw_.world().pointer().HitTest(TestWorld::CenterOf(&o)) == &o;
    }

    /// Taps item `i` of a list, first dragging the list until the item is in view.
    void TapItem(const std::string& scroller, int i) {
        GameObject* item = Find(ItemPath(scroller, i));
        GameObject* view = Find("/Canvas/SidePanel/" + scroller);
        if (!item || !view) return;
        for (int tries = 0; tries < 20; ++tries) {
            const Vec2 at = TestWorld::CenterOf(item);
            if (tw_.world().pointer().HitTest(at) == item) break;
            const Vec2 centre = TestWorld::CenterOf(view);
            // Drag from the view's centre towards it: the content moves with the pointer.
            const float dx = at.x > centre.x ? -150.0f : 150.0f;
            tw_.Press({centre.x, centre.y + 40});
            tw_.DragTo({centre.x + dx, centre.y + 40}, 6);
            tw_.Release();
        }
        Tap(ItemPath(scroller, i));
    }

    /// Plays frames until no full-screen ad is on screen, at most `seconds`.
    void WaitForAdToEnd(double seconds = 30.0) {
        for (int f = 0; f < static_cast<int>(seconds * 60) && sdk::ActiveAd(); ++f)
            tw_.Step();
        tw_.Step(2);
    }
    /// The player closes the ad on screen with the overlay's close button.
    void CloseAd() {
        for (int f = 0; f < 600 && sdk::ActiveAd(); ++f) {
            KelvaneSDK* service = ads();
            AdOverlay* overlay = service ? service->overlay() : nullptr;
            GameObject* close = overlay ? overlay->closeButton() : nullptr;
            if (close && close->activeInHierarchy()) {
                tw_.TapObject(close);
                break;
            }
            tw_.Step();
        }
        tw_.Step(3);
    }

    static int32_t& Coins() { return SaveData::Instance().Coins; }
    static GameManager& Run() { return GameManager::Instance(); }
    static SaveData& Record() { return SaveData::Instance(); }

    Image* ImageAt(const std::string& path) {
        GameObject* o = Find(path);
        return o ? o->GetComponent<Image>() : nullptr;
    }
    int Plays(const std::string& audioPath) {
        GameObject* o = Find(audioPath);
        auto* s = o ? o->GetComponent<AudioSource>() : nullptr;
        return s ? s->playCount() : -1;
    }
    ItemList* List(const std::string& scroller) {
        GameObject* o = Find("/Canvas/SidePanel/" + scroller);
        return o ? o->GetComponent<ItemList>() : nullptr;
    }
    bool Shown(const std::string& path) {
        GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }

  private:
    static TestWorldOptions Options(const std::filesystem::path& dataDir) {
        TestWorldOptions o;
        o.dataDir = dataDir;
        return o;
    }

    TestWorld tw_;
};

/// Resets both simulated ad networks around every test.
struct AdNetworks : ::testing::Test {
    AdNetworks() { sdk::ResetAll(); }
    ~AdNetworks() override { sdk::ResetAll(); }
    static sdk::VideoNetworkScript& Video() { return sdk::VideoNetwork::Script(); }
    static sdk::BannerNetworkScript& Banner() { return sdk::BannerNetwork::Script(); }
    /// Neither network has a rewarded video to show (set before the service starts).
    static void NoVideos() {
        Video().readyPlacements.clear();
        Banner().rewardedLoads = false;
    }
};

/// A test of one run whose world is made on first use, so the ad networks can be scripted
/// before the service starts. Tests that need several runs make them one after another.
struct DressUpTest : AdNetworks {
    DressUpRun& run() {
        if (!run_) run_ = std::make_unique<DressUpRun>();
        return *run_;
    }

  private:
    std::unique_ptr<DressUpRun> run_;
};

}  // namespace henna::game::testing
