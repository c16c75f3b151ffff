// The advert singletons of a level scene and the home flow behind the ball's main-menu button.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/ads/LocalAdNetwork.h"
#include "engine/device/Device.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/GameSetup.h"
#include "game/flow/PrefKeys.h"
#include "game/services/RewardAdType.h"
#include "game/services/ServicesSettings.h"
#include "tests/engine/prefs/TempFolder.h"
#include "game/ball/BallController.h"
#include "game/services/AdCallRefScene2.h"
#include "game/services/AdsHandler.h"
#include "tests/support/FakeAdSdk.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {


// Builds small scenes from JSON text in a test world and checks who holds the static advert
// instances, how the home button leaves a level, and how reward names and service settings are
// read. Scene tests create the world, put a GameSetup on it, load a scene and then step it, so
// that components have run before the results are read. The advert SDK is a fake that counts the
// adverts shown, and waits are tested by running the world's clock to just before and just after
// the moment expected.
TEST(AdsHandler, TheFirstOfASceneIsKeptAndALaterOneRemovesItsObject) {
  test::TestWorld t;
  GameSetup setup(t.world);
  const char* scene = R"({"objects": [
    {"name": "First", "components": [{"type": "AdsHandler"}]},
    {"name": "Second", "components": [{"type": "AdsHandler"}]}]})";
  t.load(scene, "A");
  t.step();
  EXPECT_EQ(AdsHandler::instance.get(), t.object("First").getComponent<AdsHandler>());
  EXPECT_EQ(t.world.find("Second"), nullptr);

  // The next scene's handler takes over once the old one is gone.
  t.load(scene, "B");
  t.step();
  EXPECT_EQ(AdsHandler::instance.get(), t.object("First").getComponent<AdsHandler>());
  EXPECT_EQ(t.world.find("Second"), nullptr);
}

// One row of the home flow: the state of the SDK going in, then the number of interstitials and
// the log line expected out. A missing SDK is expected to log the same "not ready" text as one
// without an advert.
struct HomeCase {
  const char* name;
  bool sdkInstalled;
  bool ready;
  int shown;
  bool notReadyLogged;
};

class HomeFlow : public ::testing::TestWithParam<HomeCase> {};

// Home from the pause menu: the ball holds the game at time scale 0, and the flow still leaves
// a second later.
TEST_P(HomeFlow, ShowsAnInterstitialWhenReadyThenOpensTheHomeMenu) {
  const HomeCase c = GetParam();
  test::TestWorld t;
  GameSetup setup(t.world);
  test::FakeAdSdk sdk;
  sdk.interstitialReady = c.ready;
  // A null service stands for a build without an SDK; the flow must still reach the home menu.
  t.world.setService<AdMediationSdk>(c.sdkInstalled ? &sdk : nullptr);
  // Added before the level is loaded, so Home takes build index 0, which the last check relies on.
  t.world.scenes().addSceneText("Home", R"({"objects": []})");
  t.load(R"({"objects": [
    {"name": "Ads", "components": [{"type": "MediationAdManager"}, {"type": "AdCallRefScene2"}]},
    {"name": "LaterAds", "components": [{"type": "AdCallRefScene2"}]},
    {"name": "Ball", "components": [{"type": "MeshRenderer"}, {"type": "BallController"}]}]})",
         "Level");
  t.step();
  ASSERT_EQ(AdCallRefScene2::instance.get(), t.object("Ads").getComponent<AdCallRefScene2>()) << "the first is kept";

  BallController& ball = t.component<BallController>("Ball");
  ball.PauseButtonPressed();
  ball.MainMenu();
  EXPECT_EQ(sdk.interstitialShows, c.shown);
  EXPECT_EQ(t.logs.contains("Interstital Not ready"), c.notReadyLogged);

  // The two runs bracket the one-second wait: at 0.9 s the level is still there, at 1.1 s Home is
  // open. The time scale stays 0 meanwhile, so a wait counted in scaled time would never end.
  t.run(0.9f);
  EXPECT_EQ(t.world.time().timeScale(), 0.0f);
  EXPECT_EQ(t.world.scenes().currentName(), "Level");
  t.run(0.2f);
  EXPECT_EQ(t.world.scenes().currentName(), "Home");
  EXPECT_EQ(t.world.scenes().currentIndex(), 0);
}

// The row's name becomes the end of the test's name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Sdk, HomeFlow,
                         ::testing::Values(HomeCase{"Ready", true, true, 1, false},
                                           HomeCase{"NotReady", true, false, 0, true},
                                           HomeCase{"NoSdk", false, false, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zq

namespace zq {
namespace {

TEST(AdsHandler, AnInterstitialOfflineReturnsAtOnceAndClosedAdvertsAreCounted) {
  test::TestWorld t;
  GameSetup setup(t.world);
  t.load(R"({"objects": [{"name": "Handler", "components": [{"type": "AdsHandler"}]}]})");
  AdsHandler& handler = t.component<AdsHandler>("Handler");
  // Raised by hand to show whether the call got past its network check: offline it stays true,
  // online the same call lowers it.
  handler.interstitial_Controller = true;
  Device::of(t.world).setNetworkReachable(false);
  handler.ShowInterstitialAd();
  EXPECT_TRUE(handler.interstitial_Controller) << "offline: left as it was";
  EXPECT_FALSE(handler.IsRewardInitAvailable());
  Device::of(t.world).setNetworkReachable(true);
  handler.ShowInterstitialAd();
  EXPECT_FALSE(handler.interstitial_Controller);
  EXPECT_TRUE(handler.IsRewardInitAvailable());

  // One closed interstitial against two closed rewarded adverts, so a count written under the
  // wrong key would show.
  handler.HandleInterstitialClosed();
  handler.HandleRewardedAdClosed();
  handler.HandleRewardedAdClosed();
  EXPECT_EQ(t.world.prefs().readInt(prefkey::InterstitialAdCount), 1);
  EXPECT_EQ(t.world.prefs().readInt(prefkey::RewardedCount), 2);
  int earned = 0;
  handler.UserEarnedRewardEvent.subscribe([&] { ++earned; });
  // The reward event comes from a routine, so it needs world time to pass: nothing at 0.1 s,
  // exactly one call by 0.25 s.
  handler.startRoutine(handler.DelayedReward());
  t.run(0.1f);
  EXPECT_EQ(earned, 0);
  t.run(0.15f);
  EXPECT_EQ(earned, 1) << "0.2 s after the reward";
}

// Goes from number to name and back for the values 0 to 19; the bound has to grow with the enum,
// or a new member goes unchecked.
TEST(RewardAdType, EveryMemberParsesFromItsExactName) {
  for (int v = 0; v <= 19; ++v) {
    const auto type = static_cast<RewardAdType>(v);
    EXPECT_EQ(parseRewardAdType(rewardAdTypeName(type)), type) << v;
  }
  EXPECT_EQ(parseRewardAdType("S2_SKIPLEVEL"), RewardAdType::S2_SKIPLEVEL);
  EXPECT_EQ(parseRewardAdType("zentri_rewarded_menu_currency"), RewardAdType::zentri_rewarded_menu_currency);
  for (const char* bad : {"s2_skiplevel", "S2_SKIPLEVEL ", "", "20"}) EXPECT_FALSE(parseRewardAdType(bad)) << bad;
}

TEST(ServicesSettings, ABadFileGivesOneErrorNamingTheFieldAndABadKeyLeavesAdvertsOff) {
  // Each row holds the file's text, the start of the expected message, and whether adverts stay
  // off. Only a bad adAppKey turns them off: the last row has a well-formed key under an unknown
  // field name, which is an error, yet the network still starts.
  for (const auto& [text, says, adsOff] : std::vector<std::tuple<std::string, std::string, bool>>{
           {R"({"adAppKey": "1F3A9C5E7"})", "adAppKey: must be 9 lower-case", true},
           {R"({"adAppKey": 12})", "adAppKey: must be", true},
           {R"({"storePackageId": "com.x; rm -rf /"})", "storePackageId: must be a package name", false},
           {R"({"adKey": "1f3a9c5e7"})", "adKey: is not a service setting", false}}) {
    test::TempFolder folder;
    test::writeBytes(folder.file("services.json"), text);
    // A new world for each row, so the error count starts from zero.
    test::TestWorld t;
    GameSetup setup(t.world);
    EXPECT_FALSE(ServicesSettings::of(t.world).load(t.world, folder.file("services.json")));
    EXPECT_EQ(t.logs.count(LogLevel::Error), 1u) << t.logs.text();
    EXPECT_TRUE(t.logs.contains(folder.file("services.json") + ": " + says)) << t.logs.text();
    LocalAdNetwork& ads = LocalAdNetwork::install(t.world);
    // The key passed here is well formed, so when the network stays off, that comes from the
    // rejected setting and not from this call.
    ads.init("1f3a9c5e7");
    EXPECT_EQ(ads.ready(), !adsOff) << text;
    EXPECT_EQ(t.logs.count(LogLevel::Error), 1u) << "no second error from the network";
    EXPECT_EQ(Device::of(t.world).storePackageId, Device::kDefaultStorePackageId);
  }
}

}  // namespace
}  // namespace zq
