// The ads are drawn: a full-screen ad dims the whole scene and shows its label, the banner sits
// at its position.
#include <gtest/gtest.h>

#include "engine/input/DialogCloser.h"
#include "game/ads/AdOverlay.h"
#include "game/ads/KelvaneSDK.h"
#include "sdk/AdPlatform.h"
#include "sdk/AdScreen.h"
#include "tests/engine/backends/sdl/RenderFixture.h"

namespace henna::game {
namespace {

using AdOverlayRender = sdl::testing::RenderFixture;

TEST_F(AdOverlayRender, AnInterstitialDimsTheSceneAndTheBannerIsDrawnAtTheBottom) {
    // The networks' state is global and outlives a test, so it is cleared before a service is
    // made.
    sdk::ResetAll();
    // One white panel fills the canvas, so any difference between the two points read below comes
    // from the banner.
    Panel("Scene", {270, 480}, {540, 960}, Color{1, 1, 1, 1});
    KelvaneSDK* ads = tw.Create("AdService")->AddComponent<KelvaneSDK>();
    // Must be set before the first step, in which the service starts and requests its banner.
    ads->banner = true;
    tw.StepSeconds(1);
    const sdl::Pixel scene = DrawAndRead({270, 300});
    const sdl::Pixel banner = Read({270, 940});
    EXPECT_TRUE(sdl::testing::Differs(scene, banner)) << "the banner is drawn";

    ads->AdBeforeGamePlay();
    tw.Step();
    ASSERT_TRUE(sdk::ActiveAd());
    const sdl::Pixel dimmed = DrawAndRead({100, 300});
    // Undimmed white would add up to 3 * 255 = 765; the limit of 180 means less than 60 a channel
    // on average.
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 3 * 60) << "the scene lies under a dark panel";
}

TEST_F(AdOverlayRender, TheBackKeyClosesTheAdOnScreenThroughItsCloseButton) {
    sdk::ResetAll();
    KelvaneSDK* ads = tw.Create("AdService")->AddComponent<KelvaneSDK>();
    tw.StepSeconds(1);
    ads->AdBeforeGamePlay();
    tw.Step();
    // The ad has to count as the top dialog, or the close below would go to something else.
    ASSERT_EQ(TopDialog(tw.world()), ads->overlay()->fullScreen());
    EXPECT_TRUE(CloseTopDialog(tw.world()));
    tw.Step();
    EXPECT_FALSE(sdk::ActiveAd());
    // The service has to hear of the closing too, not only the screen lose its ad.
    EXPECT_TRUE(tw.log().Contains("HandleAdClosed event received"));
}

}  // namespace
}  // namespace henna::game
