// The level-end reward clock, the advert countdowns, the revive offer's countdown, the
// level-complete panel with its analytics, and the level scene's retry flows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/popups/Popup.h"
#include "engine/ui/popups/PopupKit.h"
#include "game/GameSetup.h"
#include "game/economy/Customize_Ball.h"
#include "game/flow/PrefKeys.h"
#include "game/services/AdCallRefScene2.h"
#include "game/services/AdsHandler.h"
#include "game/services/AdsManager2.h"
#include "game/services/RewardInitPopup.h"
#include "game/services/Success.h"
#include "game/services/TestScrpt.h"
#include "game/services/TimeForAds2.h"
#include "game/services/TimerForAds.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/FakeAdSdk.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

// Runs the timed parts of a level's end against a test world: reward clock, advert countdowns,
// revive offer, level-complete panel and retry flows. Tests set a field or run the clock to either
// side of a limit, then read labels, preferences, the fake SDK's counters or the current scene.
// Scenes are JSON text, and labels() adds one Text object per id, using the id as its name too, so
// a field can refer to it and a test can look it up. Its output starts with a comma, so it must
// follow at least one object in the list.
std::string labels(std::initializer_list<const char*> ids) {
  std::string out;
  for (const char* id : ids) out += std::string(R"(, {"id": ")") + id + R"(", "name": ")" + id + R"(", "components": [{"type": "Text"}]})";
  return out;
}

TEST(LevelEndReward, FiftyUntilThreeSecondsLeftThenTwentyAndTheButtonGoesOnceRunOutAfterAClick) {
  test::TestWorld t;
  GameSetup setup(t.world);
  t.load(std::string(R"({"objects": [
    {"name": "Reward", "components": [{"type": "TestScrpt", "fields": {"timerText": {"ref": "clock"}, "rewardText": {"ref": "amount"},
      "adButton": {"ref": "button"}}}]},
    {"id": "button", "name": "AdButton"})") + labels({"clock", "amount"}) + "]}");
  TestScrpt& reward = t.component<TestScrpt>("Reward");
  reward.isCollected = true;  // the clock stands: each row is read at its exact time
  struct Row {
    float time;
    int amount;
    const char* clock;
  };
  // The limit itself belongs to the lower reward: 3.01 s still gives 50, 3.0 s gives 20. Below
  // zero the label stays at "0" instead of showing a negative number.
  for (const Row& r : std::vector<Row>{{5.0f, 50, "5"}, {4.0f, 50, "4"}, {3.01f, 50, "3"}, {3.0f, 20, "3"},
                                       {0.4f, 20, "0"}, {-2.0f, 20, "0"}}) {
    // With the clock held, the single step only recomputes the amount and the labels from this
    // value.
    reward.time = r.time;
    t.step();
    EXPECT_EQ(reward.rewardAmount, r.amount) << r.time;
    EXPECT_EQ(t.component<Text>("amount").text, std::to_string(r.amount)) << r.time;
    EXPECT_EQ(t.component<Text>("clock").text, r.clock) << r.time;
  }
  EXPECT_EQ(t.world.find("AdButton"), nullptr) << "run out after the click";

  // Unclicked, the clock runs and the reward drops to 20 below 3 s; the click holds it there.
  t.load(R"({"objects": [{"name": "Reward", "components": [{"type": "TestScrpt"}]}]})", "Again");
  TestScrpt& running = t.component<TestScrpt>("Reward");
  t.run(1.0f);
  EXPECT_EQ(running.rewardAmount, 50);
  running.OnClicked();
  t.run(3.0f);
  // One second ran before the click and three after it; 4.0 means that only the first was taken
  // from the starting 5. The tolerance allows for a frame or so of difference.
  EXPECT_NEAR(running.time, 4.0f, 0.03f);
  t.world.prefs().writeInt(prefkey::Diamond, 7);
  running.ShowRewardedExtraCoins();
  // The reward is added to the wallet and does not replace it: 7 + 50 = 57.
  EXPECT_EQ(t.world.prefs().readInt(prefkey::Diamond), 57);
}

// Follows one offer through its countdown, its restart and its advert count. The 2.5 s count shows
// "00:02" after the first step, and 1.5 s later less than a second is left, which already counts
// as run out.
TEST(TimerForAds, RaisesItsEventOnceAtZeroAndTheFifthAdvertBuysTheSkin) {
  test::TestWorld t;
  GameSetup setup(t.world);
  t.load(std::string(R"({"objects": [
    {"name": "Skin", "components": [{"type": "Customize_Ball"}]},
    {"name": "Offer", "components": [{"type": "TimerForAds", "fields": {"timecount": 2.5, "minutes": 1, "seconds": 30,
      "timerLabel": {"ref": "clock"}, "currentAdText": {"ref": "watched"}, "TotalAdText": {"ref": "total"}}}]})") +
         labels({"clock", "watched", "total"}) + "]}");
  TimerForAds& offer = t.component<TimerForAds>("Offer");
  int raised = 0;
  offer.TimerEvent.addListener([&] { ++raised; });
  t.step();
  EXPECT_EQ(t.component<Text>("total").text, "/5");
  EXPECT_EQ(t.component<Text>("clock").text, "00:02");
  t.run(1.5f);
  EXPECT_EQ(raised, 1) << "less than a second left";
  // The flag is static, shared by all timers and not reset with a scene; running out lowers it and
  // TimeReset raises it again.
  EXPECT_FALSE(TimerForAds::srtTimer);
  EXPECT_EQ(offer.timecount, TimerForAds::kRestartSeconds);
  t.run(1.0f);
  // A further second must not raise the event again, although the count was set back to its
  // restart value.
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(t.component<Text>("clock").text, "01:30") << "the stored minutes and seconds";

  // Four adverts are one short of the "/5" on the total label, so the skin must still be unbought;
  // the fifth call tips it over.
  for (int i = 0; i < 4; ++i) offer.AdsToWatch();
  t.step();
  EXPECT_FALSE(t.component<Customize_Ball>("Skin").buyed);
  offer.AdsToWatch();
  t.step();
  EXPECT_EQ(t.component<Text>("watched").text, "5");
  EXPECT_TRUE(t.component<Customize_Ball>("Skin").buyed);
  offer.TimeReset();
  EXPECT_TRUE(TimerForAds::srtTimer);
}

// Unlike TimerForAds, this countdown does not stop after its event, so a listener must bear being
// called on every later frame.
TEST(TimeForAds2, RaisesItsEventFromTheFrameItRunsOutOnEveryFrame) {
  test::TestWorld t;
  GameSetup setup(t.world);
  t.load(R"({"objects": [{"name": "NoThanks", "components": [{"type": "TimeForAds2", "fields": {"timecount": 1.5}}]}]})");
  TimeForAds2& countdown = t.component<TimeForAds2>("NoThanks");
  int raised = 0;
  countdown.TimerEvent.addListener([&] { ++raised; });
  t.run(0.5f);
  EXPECT_EQ(raised, 0);
  // After 0.5 s of the 1.5 s the limit of one second is only just reached; this one extra frame
  // goes below it, raises the event and sets the count to 0.
  t.step();
  EXPECT_EQ(raised, 1) << "under a second left";
  EXPECT_EQ(countdown.timecount, 0.0f);
  // Three more frames bring three more calls, 1 + 3 = 4.
  t.step(3);
  EXPECT_EQ(raised, 4);
}

TEST(RewardInitPopup, CountsFiveSecondsWithItsFillAndCloseOffersTheHealthPopup) {
  test::TestWorld t;
  GameSetup setup(t.world);
  // The popups named in the scene are the shipped ones, so the content must be loaded before the
  // scene that asks for them.
  setup.loadContent(ZQ_CONTENT_DIR);
  t.load(R"({"objects": [{"name": "Popups", "components": [{"type": "Canvas"},
    {"type": "PopupKit", "fields": {"popups": ["popups/RewardInitPopUp", "popups/Health"]}}, {"type": "PopUpScript"}]}]})");
  t.step();
  Popup* offer = PopupKit::of(t.world)->get("RewardInitPopUp");
  ASSERT_TRUE(offer);
  offer->show();
  RewardInitPopup* countdown = offer->object().getComponentInChildren<RewardInitPopup>();
  ASSERT_TRUE(countdown) << "the shipped popup carries the countdown";
  // Halfway through the five seconds the number shows whole seconds passed, 2, while the fill
  // moves smoothly: 2.5 / 5 = 0.5.
  t.run(2.5f);
  EXPECT_EQ(countdown->totatTime, 2);
  EXPECT_EQ(countdown->timerText->text, "2");
  EXPECT_NEAR(countdown->timer->fillAmount, 0.5f, 0.01f);
  // 6.5 s have now passed, so this checks that both the number and the fill stop at their ends, 5
  // and 1.
  t.run(4.0f);
  EXPECT_EQ(countdown->totatTime, 5);
  EXPECT_NEAR(countdown->timer->fillAmount, 1.0f, 0.01f);
  EXPECT_TRUE(offer->visible()) << "it stays until closed";

  // Closing the offer does two things: it switches the popup's object off and opens the Health
  // popup in its place.
  countdown->Close();
  EXPECT_FALSE(offer->object().activeSelf());
  EXPECT_TRUE(PopupKit::of(t.world)->get("Health")->visible());

  offer->show();
  t.step();
  EXPECT_EQ(countdown->totatTime, 0) << "each opening counts afresh";
}

// ---------------------------------------------------------------- the level-complete panel

class LevelComplete : public ::testing::Test {
 public:
  // Replaces the world's preferences with a store in a temporary folder, where the analytics file
  // is read back later, and makes an interstitial ready so that Continue has one to show.
  LevelComplete() : store(folder.path()) {
    t.world.setPrefs(&store);
    t.world.setService<AdMediationSdk>(&sdk);
    sdk.interstitialReady = true;
  }
  // The level is stored before the scene loads because the panel reports the level's start as it
  // comes up; written later, the first event would carry another number.
  void load() {
    t.world.scenes().addSceneText("Garage", R"({"objects": []})");
    store.writeInt(prefkey::LevelID, 3);
    t.load(R"({"objects": [
      {"name": "Ads", "components": [{"type": "MediationAdManager"}, {"type": "AdsManager2"}]},
      {"name": "Panel", "components": [{"type": "Success"}]}]})", "Play");
    t.step();
  }
  // Reads the analytics file back, one JSON object per line in the order written. A malformed or
  // blank line makes the parse throw, which fails the test.
  std::vector<nlohmann::json> events() {
    std::istringstream lines(test::readBytes(folder.file("analytics.jsonl")));
    std::vector<nlohmann::json> out;
    for (std::string line; std::getline(lines, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }

  // The order of these members matters: the world keeps pointers to the store and the SDK, so they
  // are declared before it and destroyed after it. GameSetup needs the world and comes last.
  test::TempFolder folder;
  PreferenceStore store;
  test::FakeAdSdk sdk;
  test::TestWorld t;
  GameSetup setup{t.world};
};

TEST_F(LevelComplete, ContinueEndsALentSkinShowsAnInterstitialAndReportsTheLevel) {
  load();
  AdsManager2& ads = t.component<AdsManager2>("Ads");
  ads.cBall = {};
  // TRY_ONCE at 1 marks the skin as lent and Ball_mat at 12 is the one worn; Continue must set
  // both back to 0.
  store.writeInt(prefkey::TRY_ONCE, 1);
  store.writeInt(prefkey::Ball_mat, 12);
  t.component<Success>("Panel").Continue();
  t.step(2);
  EXPECT_EQ(store.readInt(prefkey::TRY_ONCE), 0);
  EXPECT_EQ(store.readInt(prefkey::Ball_mat), 0);
  EXPECT_EQ(store.readInt(prefkey::LevelID), 4);
  EXPECT_EQ(sdk.interstitialShows, 1);
  EXPECT_EQ(t.world.scenes().currentName(), "Play") << "the scene again";

  // The reloaded panel reports the new level's start; Retry reports its end.
  t.component<Success>("Panel").Retry();
  t.step();
  const std::vector<nlohmann::json> e = events();
  ASSERT_EQ(e.size(), 4u);
  // Continue reports level 3 as finished before the reloaded panel reports the start of 4, so the
  // stored level must not be raised before the level-up event takes its number.
  const std::vector<std::pair<const char*, int>> want = {{"level-start", 3}, {"level-up", 3}, {"level-start", 4},
                                                         {"level-end", 4}};
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(e[i]["event"], want[i].first) << i;
    EXPECT_EQ(e[i]["level"], want[i].second) << i;
  }
  t.component<Success>("Panel").Exit();
  t.step();
  EXPECT_EQ(t.world.scenes().currentName(), "Garage");
}

// ---------------------------------------------------------------- the level scene's flows

TEST(LevelSceneFlows, RetryShowsAnInterstitialAndReloadsThePlaySceneASecondOfRealTimeLater) {
  // The first pass checks a single retry from the pause menu, the second a retry pressed while
  // another is still waiting.
  for (const bool failed : {false, true}) {
    SCOPED_TRACE(failed ? "Retry_Button_Failed" : "Retry_Pause");
    test::TestWorld t;
    GameSetup setup(t.world);
    test::FakeAdSdk sdk;
    sdk.interstitialReady = true;
    t.world.setService<AdMediationSdk>(&sdk);
    // Home and Play are added in this order to get indices 0 and 1; the flow's target is checked
    // by index 1 and by the object only Play contains.
    t.world.scenes().addSceneText("Home", R"({"objects": []})");
    t.world.scenes().addSceneText("Play", R"({"objects": [{"name": "Fresh"}]})");
    t.load(R"({"objects": [{"name": "Ads", "components": [{"type": "MediationAdManager"}, {"type": "AdCallRefScene2"}]}]})",
           "Level");
    t.step();
    t.world.time().setTimeScale(0.0f);  // the pause menu holds the game
    AdCallRefScene2& flow = *AdCallRefScene2::instance;
    if (failed) {
      flow.Retry_Pause();
      // Half the first wait is used up here. If the second call did not replace it, the first
      // change would arrive 0.5 s later, and the check for "Level" 0.9 s after that call would
      // fail.
      t.run(0.5f);
      flow.Retry_Button_Failed();  // replaces the change already waiting
    } else {
      flow.Retry_Pause();
    }
    // Each press shows its own advert, even when its scene change replaces an earlier one.
    EXPECT_EQ(sdk.interstitialShows, failed ? 2 : 1);
    t.run(0.9f);
    EXPECT_EQ(t.world.scenes().currentName(), "Level");
    t.run(0.2f);
    EXPECT_EQ(t.world.scenes().currentIndex(), 1);
    EXPECT_NE(t.world.find("Fresh"), nullptr);
  }
}

TEST(LevelSceneFlows, SkipLevelGoesToTheNextLevelOfTheList) {
  test::TestWorld t;
  GameSetup setup(t.world);
  t.world.scenes().addSceneText("Home", R"({"objects": []})");
  t.world.scenes().addSceneText("Play", R"({"objects": []})");
  t.load(R"({"objects": [{"name": "Ads", "components": [{"type": "AdCallRefScene2", "fields": {"LoadingScreen": {"ref": "loading"}}}]},
    {"id": "loading", "name": "Loading", "active": false}]})", "Level");
  PreferenceStore& prefs = t.world.prefs();
  // The level's id and its number are stored apart and start at different values, so each must go
  // up by one on its own: 2 to 3 and 3 to 4.
  prefs.writeInt(prefkey::LevelID, 2);
  prefs.writeInt(prefkey::LevelNum, 3);
  prefs.writeInt(prefkey::gameoverPan, 2);
  // Called with no step after the load, so the singleton must already be set when loading returns.
  // The loading screen shows at once, while the scene changes on the following step.
  AdCallRefScene2::instance->ButtonSkipLevel();
  EXPECT_TRUE(t.object("Loading").activeSelf());
  t.step();
  EXPECT_EQ(prefs.readInt(prefkey::LevelID), 3);
  EXPECT_EQ(prefs.readInt(prefkey::LevelNum), 4);
  EXPECT_EQ(prefs.readInt(prefkey::gameoverPan), 0);
  EXPECT_EQ(t.world.scenes().currentName(), "Play");
}

TEST(LevelSceneFlows, LeavingTheLevelCompletePanelWaitsForTheBackEndsInterstitial) {
  test::TestWorld t;
  GameSetup setup(t.world);
  t.world.scenes().addSceneText("Home", R"({"objects": []})");
  t.world.scenes().addSceneText("Play", R"({"objects": []})");
  t.load(R"({"objects": [
    {"name": "Ads", "components": [{"type": "AdsHandler"}, {"type": "AdCallRefScene2", "fields": {
      "LoadingScreen": {"ref": "loading"}, "AdHelperImageScreen": {"ref": "helper"}}}]},
    {"name": "Reward", "components": [{"type": "TestScrpt"}]},
    {"id": "loading", "name": "Loading", "active": false}, {"id": "helper", "name": "Helper", "active": false}]})",
         "Level");
  t.step();
  // While this flag is up an interstitial counts as pending, and the flow must keep waiting
  // however many frames pass.
  AdsHandler::instance->interstitial_Controller = true;
  t.component<TestScrpt>("Reward").ShowInterstitalAd_LevelComplete();
  t.step(10);
  EXPECT_TRUE(t.object("Helper").activeSelf()) << "online: the advert notice shows";
  EXPECT_EQ(t.world.scenes().currentName(), "Level");
  // Lowering the flag is what lets the flow go on; within two frames it has changed the scene.
  AdsHandler::instance->interstitial_Controller = false;
  t.step(2);
  EXPECT_EQ(t.world.scenes().currentName(), "Play");
  EXPECT_TRUE(t.logs.contains("Retry Called after ad !222"));
  EXPECT_EQ(t.logs.count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace zq
