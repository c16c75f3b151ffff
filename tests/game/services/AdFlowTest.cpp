// The advert singletons of a level scene and the home flow behind the ball's main-menu button.
#include <gtest/gtest.h>

#include <string>

#include "game/GameSetup.h"
#include "game/ball/BallController.h"
#include "game/services/AdCallRefScene2.h"
#include "game/services/AdsHandler.h"
#include "tests/support/FakeAdSdk.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {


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
  t.world.setService<AdMediationSdk>(c.sdkInstalled ? &sdk : nullptr);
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

  t.run(0.9f);
  EXPECT_EQ(t.world.time().timeScale(), 0.0f);
  EXPECT_EQ(t.world.scenes().currentName(), "Level");
  t.run(0.2f);
  EXPECT_EQ(t.world.scenes().currentName(), "Home");
  EXPECT_EQ(t.world.scenes().currentIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sdk, HomeFlow,
                         ::testing::Values(HomeCase{"Ready", true, true, 1, false},
                                           HomeCase{"NotReady", true, false, 0, true},
                                           HomeCase{"NoSdk", false, false, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zq
