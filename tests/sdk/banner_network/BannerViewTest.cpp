// Banners of the simulated banner network: shown once loaded, hide and show, destroy.
#include "sdk/banner_network/BannerView.h"

#include "sdk/banner_network/BannerNetwork.h"
#include "tests/sdk/SdkTestSupport.h"

namespace henna::sdk {
namespace {

using BannerViewTest = testing::SdkTest;

// Drives banners from request to removal on the simulated clock. Load only starts a request: the
// banner puts itself on screen once the scripted delay has been ticked through, with no call to
// Show. The view's own IsVisible is checked beside the network-wide VisibleBanners list, so the
// two must agree.
TEST_F(BannerViewTest, ShowsAtItsPositionOnceLoadedAndToggles) {
    BannerNetwork::Initialize("app-id");
    BannerView banner{std::string(BannerNetwork::testBannerUnitId), AdSize::SmartBanner,
                      AdPosition::Top};
    banner.Load(AdRequest::Builder().Build());
    EXPECT_FALSE(banner.IsVisible());
    Advance(BannerNetwork::Script().loadDelaySeconds);
    EXPECT_TRUE(banner.IsVisible());

    const auto visible = BannerNetwork::VisibleBanners();
    ASSERT_EQ(visible.size(), 1U);
    EXPECT_EQ(visible[0].position, AdPosition::Top);
    // A smart banner has no fixed width until it is resolved: given 1080 it takes that full width
    // and the constant smart height.
    EXPECT_EQ(visible[0].size.Resolved(1080), (AdSize{1080, AdSize::smartBannerHeight, true}));

    banner.Hide();
    EXPECT_FALSE(banner.IsVisible());
    EXPECT_TRUE(banner.IsLoaded());
    EXPECT_TRUE(BannerNetwork::VisibleBanners().empty());
    banner.Show();
    EXPECT_TRUE(banner.IsVisible());
    banner.Destroy();
    // Destroy is final, so a later Show must not bring the banner back.
    banner.Show();
    EXPECT_FALSE(banner.IsVisible());
    EXPECT_TRUE(BannerNetwork::VisibleBanners().empty());
}

TEST_F(BannerViewTest, NeverShowsWithoutInitialiseOrWhenItDoesNotFill) {
    BannerView early{"unit", AdSize::Banner, AdPosition::Bottom};
    // Requested before Initialize, this load must stay dead even though the network is initialised
    // before time moves.
    early.Load(AdRequest::Builder().Build());
    BannerNetwork::Initialize("app-id");
    BannerNetwork::Script().bannerLoads = false;
    BannerView unfilled{"unit", AdSize::Banner, AdPosition::Bottom};
    unfilled.Load(AdRequest::Builder().Build());
    Advance(5.0);
    EXPECT_FALSE(early.IsVisible());
    EXPECT_FALSE(unfilled.IsVisible());
}

}  // namespace
}  // namespace henna::sdk
