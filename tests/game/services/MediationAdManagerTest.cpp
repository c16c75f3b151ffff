// The ad manager's start-up, its reward path into AdsManager2, its subscriptions, and the
// rewarded-advert buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/popups/PopupKit.h"
#include "game/GameSetup.h"
#include "game/flow/PrefKeys.h"
#include "game/services/AdsManager2.h"
#include "game/services/AdsRef.h"
#include "game/services/MediationAdManager.h"
#include "game/services/ServicesSettings.h"
#include "tests/support/FakeAdSdk.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

// Follows a rewarded advert from button to wallet: AdsRef records a placement in AdsManager2, the
// fake SDK raises its reward event, MediationAdManager hears it, and the dispatcher pays diamonds
// for what was recorded. Other tests cover the manager's start-up, its subscriptions and adverts
// that are not ready. The shared scene puts all three components on one object, so a lookup of
// "Ads" reaches any of them.
constexpr const char* kAdvertScene = R"({"objects": [
  {"name": "Ads", "components": [{"type": "MediationAdManager"}, {"type": "AdsManager2"}, {"type": "AdsRef"}]},
  {"name": "Popups", "components": [{"type": "Canvas"}, {"type": "PopupKit", "fields": {"popups": ["popups/RefillCongPopUp"]}}]}]})";

class AdManagerTest : public ::testing::Test {
 public:
  // The SDK is registered before any scene is loaded, so the manager finds it when it starts.
  AdManagerTest() {
    setup.loadContent(ZQ_CONTENT_DIR);
    t.world.setService<AdMediationSdk>(&sdk);
  }
  /// Loads `scene` as the scene with build index `index` (0 the home menu).
  void loadAt(int index, const char* scene = kAdvertScene) {
    // The build list fixes the indices, Home 0 and Level 1; the scene text is the same for both,
    // and only the name it is loaded under decides which one it is.
    t.world.scenes().setBuildList(R"({"scenes": ["Home", "Level"], "first": "Home"})", "build.json");
    t.load(scene, index == 0 ? "Home" : "Level");
    t.step();
  }
  MediationAdManager& manager() { return t.component<MediationAdManager>("Ads"); }
  int diamonds() { return t.world.prefs().readInt(prefkey::Diamond); }
  // Raises the SDK's reward event directly, without showing an advert. The amount of 1 in the
  // placement is not what gets paid; the recorded reward type decides that.
  void reward() { sdk.events().rewardedRewarded.raise(AdPlacement{"DefaultRewardedVideo", "Reward", 1}, AdInfo{}); }

  test::TestWorld t;
  GameSetup setup{t.world};
  test::FakeAdSdk sdk;
};

TEST_F(AdManagerTest, StartsTheSdkWithTheServicesKeyAndLoadsEachKindTheBannerOutsideTheHomeMenu) {
  for (int index : {0, 1}) {
    // Assigning over the fake clears its counters but keeps its address, so the pointer held by
    // the world stays valid.
    sdk = test::FakeAdSdk();
    loadAt(index);
    EXPECT_EQ(sdk.validations, 1);
    EXPECT_EQ(sdk.appKey, ServicesSettings::of(t.world).adAppKey);
    EXPECT_EQ(sdk.appKey, "1f3a9c5e7");
    EXPECT_EQ(sdk.interstitialLoads, 1);
    EXPECT_EQ(sdk.rewardedLoads, 1);
    EXPECT_EQ(sdk.bannerLoads, index == 0 ? 0 : 1) << "index " << index;
    EXPECT_EQ(sdk.bannerHides, index == 0 ? 1 : 0) << "index " << index;
  }
}

TEST_F(AdManagerTest, ARewardPaysTheRecordedPlacementOnceAndClearsIt) {
  loadAt(1);
  AdsRef& button = t.component<AdsRef>("Ads");
  AdsManager2& dispatcher = t.component<AdsManager2>("Ads");
  button.ShowRewardAd("zentri_rewarded_diamond");
  reward();
  EXPECT_EQ(diamonds(), 10);
  EXPECT_FALSE(dispatcher.rewardType.has_value());
  // The popup is not up at once, so some frames pass before its showing is looked up.
  t.step(20);
  EXPECT_EQ(PopupHistory::of(t.world).shown.at("RefillCongPopUp"), 1) << "the congratulation popup";
  reward();
  EXPECT_EQ(diamonds(), 10) << "nothing recorded, nothing paid";

  button.ShowRewardAd("zentri_rewarded_diamond");
  button.ShowDiamondRewardedAd("zentri_rewarded_menu_currency");  // the last one recorded pays
  reward();
  // 10 from before plus 20 for the menu currency. Had both recorded placements been paid, this
  // would be 40.
  EXPECT_EQ(diamonds(), 30);
  // A name that is unknown, differs in case or is empty must not leave an earlier placement to be
  // paid.
  for (const char* unknown : {"zentri_rewarded_menu_item11", "Zentri_rewarded_diamond", ""}) {
    button.ShowRewardAd(unknown);
    reward();
  }
  EXPECT_EQ(diamonds(), 30);
}

TEST_F(AdManagerTest, AManagerEnabledAgainPaysOnce) {
  loadAt(1);
  t.component<AdsRef>("Ads").ShowRewardAd("zentri_rewarded_menu_currency");
  manager().setEnabled(false);
  EXPECT_EQ(manager().subscribedHandlers(), 0);
  reward();
  EXPECT_EQ(diamonds(), 0) << "a disabled manager hears nothing";
  manager().setEnabled(true);
  // The full 21 again and not 42: disabling must remove each handler that enabling adds, or one
  // advert would pay twice. The number changes with the events the manager listens to.
  EXPECT_EQ(manager().subscribedHandlers(), 21);
  reward();
  EXPECT_EQ(diamonds(), 20);
}

TEST_F(AdManagerTest, AdvertsThatAreNotReadySayItAndShowNothing) {
  loadAt(1);
  manager().ShowInterstitial_Ad();
  manager().ShowRewardedAd();
  EXPECT_TRUE(t.logs.contains("Interstital Not ready"));
  EXPECT_TRUE(t.logs.contains("Rewarded not ready"));
  EXPECT_EQ(sdk.interstitialShows + sdk.rewardedShows, 0);
  sdk.rewardedReady = true;
  t.component<AdsRef>("Ads").ShowRewardedNetworkAd();
  EXPECT_EQ(sdk.rewardedShows, 1);
}

TEST_F(AdManagerTest, ARewardWithoutADispatcherWarnsOnceAndPaysNothing) {
  loadAt(1, R"({"objects": [{"name": "Ads", "components": [{"type": "MediationAdManager"}]}]})");
  // Drops whatever start-up logged, so the count covers the reward alone.
  t.logs.clear();
  reward();
  EXPECT_EQ(t.logs.count(LogLevel::Warning), 1u) << t.logs.text();
  EXPECT_EQ(diamonds(), 0);
}

TEST_F(AdManagerTest, TheAppPausePassesToTheSdk) {
  loadAt(1);
  t.world.sendAppPause(true);
  EXPECT_TRUE(sdk.paused);
  t.world.sendAppPause(false);
  EXPECT_FALSE(sdk.paused);
}

}  // namespace
}  // namespace zq
