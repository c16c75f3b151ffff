// What each rewarded advert pays: the placement table of the reward dispatcher, the battery
// grant, and the older reward scheme of the level scene and the home menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/popups/Popup.h"
#include "game/GameSetup.h"
#include "game/economy/BallSkin.h"
#include "game/economy/CoinAnimation.h"
#include "game/economy/Customize_Ball.h"
#include "game/economy/DailyRewardsManager.h"
#include "game/economy/FortuneWheelManager.h"
#include "game/flow/LevelSelect.h"
#include "game/flow/PrefKeys.h"
#include "game/services/AdCallRefScene2.h"
#include "game/services/AdReference.h"
#include "game/services/AdsHandler.h"
#include "game/services/AdsManager2.h"
#include "game/services/AdsRef.h"
#include "game/services/TestScrpt.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

// Thirteen skin entries; the dispatcher's cBall names a child of entries 2 to 13, so the entry
// is found on the parent.
std::string skinEntries() {
  // Two JSON lists grow side by side: the skin objects themselves and the references for the
  // dispatcher's cBall. Entry 1 is referenced directly and the others through their button, so
  // both ways of finding the Customize_Ball component are covered.
  std::string entries, refs;
  for (int k = 1; k <= 13; ++k) {
    const std::string id = "skin" + std::to_string(k);
    const std::string target = k == 1 ? id : id + "Button";
    // Each object starts with a comma because the "Ads" object is put in front of the list at the
    // end. Its references therefore name objects that come later in the scene.
    entries += R"(, {"id": ")" + id + R"(", "name": "Skin)" + std::to_string(k) +
               R"(", "components": [{"type": "Customize_Ball"}], "children": [{"id": ")" + id + R"(Button", "name": "Button"}]})";
    refs += std::string(refs.empty() ? "" : ", ") + R"({"ref": ")" + target + R"("})";
  }
  return R"({"name": "Ads", "components": [{"type": "AdsManager2", "fields": {"cBall": [)" + refs +
         R"(]}}, {"type": "AdsRef"}]})" + entries;
}

// The text starts with a comma because it is appended to the skin entries. The materials are named
// after their index, so a ball showing "M12" proves that skin number 12 was applied.
const char* const kReceivers = R"(,
  {"name": "Popups", "components": [{"type": "Canvas"}, {"type": "PopupKit", "fields": {"popups": ["popups/RefillCongPopUp"]}}]},
  {"name": "Wheel", "components": [{"type": "FortuneWheelManager"}]},
  {"name": "Daily", "components": [{"type": "DailyRewardsManager"}]},
  {"name": "List", "components": [{"type": "LevelSelect"}]},
  {"name": "LevelEnd", "components": [{"type": "TestScrpt"}]},
  {"name": "Ball_Custom", "components": [{"type": "MeshRenderer"}, {"type": "BallSkin", "fields": {"materials":
    ["M0", "M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "M9", "M10", "M11", "M12", "M13", "M14"]}}]})";

// A scene with the dispatcher, its battery button and thirteen skin entries; with the
// receivers, also the popup kit, the wheel, the daily rewards, the level list, the level-end
// reward and the preview ball.
struct PayoutScene {
  explicit PayoutScene(bool withReceivers = true) {
    setup.loadContent(ZQ_CONTENT_DIR);
    t.load("{\"objects\": [" + skinEntries() + (withReceivers ? kReceivers : "") + "]}");
    t.step();
    // The starting values are written after the first frame, so nothing the components do at start
    // can change them. Ball_mat starts at -1 because 0 is a valid index into the materials and
    // could not stand for "nothing lent".
    prefs().writeInt(prefkey::Diamond, 100);
    prefs().writeInt(prefkey::LevelNum, 3);
    prefs().writeInt(prefkey::Ball_mat, -1);
    // The wheel's prize is a static field shared by all the worlds in this program, so it is set
    // again for each scene. It is the 35 in the random gift row, which ends at 135.
    FortuneWheelManager::CoinAmount = 35;
    // Cleared last, so that dispatcherWarnings() counts only what the test itself causes.
    t.logs.clear();
  }
  PreferenceStore& prefs() { return t.world.prefs(); }
  AdsManager2& dispatcher() { return t.component<AdsManager2>("Ads"); }
  // ShowRewarded() records the placement and Rewards() pays whatever is recorded, the same two
  // steps as an advert being opened and then watched to its end. The order matters, as Rewards()
  // takes no placement of its own.
  void pay(const std::string& placement) {
    dispatcher().ShowRewarded(placement);
    dispatcher().Rewards();
  }
  size_t dispatcherWarnings() const { return t.logs.count("AdsManager2:"); }

  test::TestWorld t;
  GameSetup setup{t.world};
};

// One row of the payout table. Rows that are fully described by the wallet and the lent skin leave
// out the check, and the default one accepts them.
struct PayoutCase {
  const char* placement;
  int diamonds;  // the wallet after the payout, from 100
  int ballMat;   // the lent skin; -1 when nothing is lent
  std::function<bool(PayoutScene&)> paid = [](PayoutScene&) { return true; };
};

TEST(Payouts, EachPlacementPaysWhatTheTableSays) {
  // Takes the number of the skin entry and the material number it must end up with. The two are
  // equal in the tryBall1 and tryBall10 rows, but from entry 11 on the material is one higher:
  // tryBall11 lends 12 and tryBall13 lends 14.
  const auto entrySkin = [](int k, int m) {
    return [k, m](PayoutScene& p) {
      return p.t.component<Customize_Ball>("Skin" + std::to_string(k)).materialnumber == m;
    };
  };
  // The wallet starts at 100, so 110, 120 and 135 mean grants of 10, 20 and the wheel's prize of
  // 35. The names must match exactly: a capital Z pays nothing, and "tryBall01" is not taken as
  // tryBall1.
  const std::vector<PayoutCase> cases = {
      {"zentri_rewarded_diamond", 110, -1,
       [](PayoutScene& p) {
         SceneObject* popup = p.t.world.find("RefillCongPopUp");
         return popup && popup->getComponent<Popup>()->visible();
       }},
      {"zentri_rewarded_menu_currency", 120, -1},
      {"zentri_rewarded_menu_randomgift", 135, -1},
      {"zentri_rewarded_menu_waittime", 100, -1,
       [](PayoutScene& p) { return p.t.component<FortuneWheelManager>("Wheel").ToReduceTime; }},
      {"zentri_rewarded_menu_dailyreward", 100, -1,
       [](PayoutScene& p) { return p.t.component<DailyRewardsManager>("Daily").multiplier == 2; }},
      {"zentri_rewarded_levelselect_unlocklevel", 100, -1,
       [](PayoutScene& p) { return p.prefs().readInt(prefkey::LevelNum) == 4; }},
      {"zentri_rewarded_levelfail_battery", 100, -1, [](PayoutScene& p) { return p.dispatcher().isBatteryCollected; }},
      {"zentri_rewarded_menu_item1", 100, -1, [](PayoutScene& p) { return p.dispatcher().isWatched; }},
      {"zentri_rewarded_menu_item3", 100, -1, [](PayoutScene& p) { return p.dispatcher().isWatched; }},
      {"zentri_rewarded_menu_tryBall1", 100, 1, entrySkin(1, 1)},
      {"zentri_rewarded_menu_tryBall10", 100, 10, entrySkin(10, 10)},
      {"zentri_rewarded_menu_tryBall11", 100, 12, entrySkin(11, 12)},
      {"zentri_rewarded_menu_tryBall12", 100, 13, entrySkin(12, 13)},
      {"zentri_rewarded_menu_tryBall13", 100, 14, entrySkin(13, 14)},
      // Recognised or not, these pay nothing.
      {"zentri_rewarded_menu_item4", 100, -1, [](PayoutScene& p) { return !p.dispatcher().isWatched; }},
      {"zentri_rewarded_menu_item11", 100, -1, [](PayoutScene& p) { return !p.dispatcher().isWatched; }},
      {"zentri_rewarded_menu_item14", 100, -1, [](PayoutScene& p) { return !p.dispatcher().isWatched; }},
      {"zentri_rewarded_menu_tryBall14", 100, -1},
      {"zentri_rewarded_menu_tryBall01", 100, -1},
      {"Zentri_rewarded_diamond", 100, -1},
  };
  for (const PayoutCase& c : cases) {
    SCOPED_TRACE(c.placement);
    // A fresh scene for each row, so that wallet, level and flags from one payout cannot hide or
    // fake the next.
    PayoutScene p;
    p.pay(c.placement);
    EXPECT_EQ(p.prefs().readInt(prefkey::Diamond), c.diamonds);
    EXPECT_EQ(p.prefs().readInt(prefkey::Ball_mat), c.ballMat);
    // TRY_ONCE is set exactly when a skin is lent, so it must be 0 for the rows that expect -1.
    EXPECT_EQ(p.prefs().readInt(prefkey::TRY_ONCE), c.ballMat >= 0 ? 1 : 0);
    EXPECT_TRUE(c.paid(p));
    if (c.ballMat >= 0) {
      // The stored number alone would not show that the preview changed, so the ball's material is
      // compared as well.
      EXPECT_EQ(p.t.component<MeshRenderer>("Ball_Custom").material, "M" + std::to_string(c.ballMat));
    }
    // This holds for the rows that pay nothing too: a name the dispatcher does not pay for is
    // passed over without a warning.
    EXPECT_EQ(p.dispatcherWarnings(), 0u) << p.t.logs.text();
  }
}

// A payout before any recording must leave the wallet at 100. After two recordings only the second
// pays, giving 120 where paying both would give 130, and the popup that belongs to the first never
// appears.
TEST(Payouts, NothingRecordedPaysNothingAndTheLastRecordedPlacementWins) {
  PayoutScene p;
  p.dispatcher().Rewards();
  EXPECT_EQ(p.prefs().readInt(prefkey::Diamond), 100);

  p.dispatcher().ShowRewarded("zentri_rewarded_diamond");
  p.dispatcher().ShowRewarded("zentri_rewarded_menu_currency");
  p.dispatcher().Rewards();
  EXPECT_EQ(p.prefs().readInt(prefkey::Diamond), 120);
  EXPECT_EQ(p.t.world.find("RefillCongPopUp"), nullptr) << "the diamond placement was replaced";

  // Rewards() is not called here. For this placement the click is already stored when the advert
  // is asked for.
  p.dispatcher().ShowRewarded("zentri_rewarded_levelend_reward");
  EXPECT_EQ(p.prefs().readInt(prefkey::IsToGet_LevelReward_Clicked), 1);
}

TEST(Payouts, APlacementWhoseReceiverIsMissingWarnsNamingBothAndPaysNothing) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"zentri_rewarded_menu_waittime", "fortune wheel"},
      {"zentri_rewarded_menu_dailyreward", "daily rewards"},
      {"zentri_rewarded_levelselect_unlocklevel", "level list"},
      {"zentri_rewarded_levelend_reward", "TestScrpt"},
      {"zentri_rewarded_menu_tryBall3", "Ball_Custom"},
  };
  for (const auto& [placement, receiver] : cases) {
    SCOPED_TRACE(placement);
    // Without the receivers the scene still has the dispatcher and the skin entries. The tryBall3
    // row therefore finds its entry and fails only on the missing ball.
    PayoutScene p(false);
    p.pay(placement);
    // One warning per payout, and it must name both the placement and the receiver, so the log
    // alone tells which object the scene lacks.
    EXPECT_EQ(p.dispatcherWarnings(), 1u) << p.t.logs.text();
    EXPECT_TRUE(p.t.logs.contains(placement));
    EXPECT_TRUE(p.t.logs.contains(receiver)) << p.t.logs.text();
    EXPECT_EQ(p.prefs().readInt(prefkey::Diamond), 100);
    EXPECT_EQ(p.prefs().readInt(prefkey::LevelNum), 3);
    // TRY_ONCE and Ball_mat must both be untouched. A trial that stored its skin before looking
    // for the ball would leave the player with a half-made loan.
    EXPECT_EQ(p.prefs().readInt(prefkey::TRY_ONCE), 0);
    EXPECT_EQ(p.prefs().readInt(prefkey::Ball_mat), -1);
  }
  // A trial beyond the scene's skin entries.
  PayoutScene p;
  // Four entries leave the valid indexes 0 to 3. Placement tryBall7 looks for index 6, which is
  // why the warning speaks of entry 6 and not 7.
  p.dispatcher().cBall.resize(4);
  p.pay("zentri_rewarded_menu_tryBall7");
  EXPECT_TRUE(p.t.logs.contains("skin entry 6")) << p.t.logs.text();
  EXPECT_EQ(p.prefs().readInt(prefkey::Ball_mat), -1);
}

TEST(Payouts, OneBatteryAdvertGrantsOneRefill) {
  PayoutScene p;
  // A static flag that an earlier test may have left set, so it is cleared before the refill that
  // should raise it.
  AdCallRefScene2::batteryLife2 = false;
  p.prefs().writeInt(prefkey::Battery, 4);
  p.pay("zentri_rewarded_levelfail_battery");
  // Rewards() only marks the battery as collected. The next frame turns the mark into the refill,
  // lowers the stored Battery from 4 to 3 and clears the mark, so without this step nothing would
  // have changed yet.
  p.t.step();
  EXPECT_EQ(p.prefs().readInt(prefkey::Battery), 3);
  EXPECT_TRUE(AdCallRefScene2::batteryLife2);
  EXPECT_FALSE(p.dispatcher().isBatteryCollected);

  // The ball took the refill; later frames grant nothing more.
  AdCallRefScene2::batteryLife2 = false;
  p.prefs().writeInt(prefkey::Battery, 4);
  // Battery is back at 4, so a second grant in any of these five frames would show as a lower
  // number or as the flag being raised again.
  p.t.step(5);
  EXPECT_FALSE(AdCallRefScene2::batteryLife2);
  EXPECT_EQ(p.prefs().readInt(prefkey::Battery), 4);
}

// ---------------------------------------------------------------- the older reward scheme

const char* const kHandler = R"({"name": "Handler", "components": [{"type": "AdsHandler"}]})";

TEST(OlderScheme, TheLevelScenePaysByRewardType) {
  // The values expected after the payout. The last field tells whether batteryLife2 is still
  // raised, which lasts here because the scene has no ball to take the refill.
  struct Case {
    RewardAdType type;
    int diamonds, battery, levelId, scene;
    bool batteryWaits;
  };
  // From Diamond 10, Battery 4, LevelID 2, in the scene of build index 2.
  for (const Case& c : std::vector<Case>{{RewardAdType::S2_LEVELFAIL_DIAMONDS, 14, 4, 2, 2, false},
                                         {RewardAdType::S2_LEVELFAIL_ENERGY, 10, 3, 2, 2, true},
                                         {RewardAdType::S2_SKIPLEVEL, 10, 4, 3, 1, false},
                                         {RewardAdType::S1_MAINMENU_DIAMONDS, 10, 4, 2, 2, false},
                                         {RewardAdType::NONE, 10, 4, 2, 2, false}}) {
    SCOPED_TRACE(std::string(rewardAdTypeName(c.type)));
    test::TestWorld t;
    GameSetup setup(t.world);
    // These two scenes are added first and take build indexes 0 and 1, so "Level" becomes 2.
    // Skipping a level must leave it for index 1.
    for (const char* name : {"Home", "Play"}) t.world.scenes().addSceneText(name, R"({"objects": []})");
    t.load(std::string(R"({"objects": [{"name": "Flow", "components": [{"type": "AdCallRefScene2"}]}, )") + kHandler + "]}",
           "Level");
    t.step();
    PreferenceStore& prefs = t.world.prefs();
    prefs.writeInt(prefkey::Diamond, 10);
    prefs.writeInt(prefkey::Battery, 4);
    prefs.writeInt(prefkey::LevelID, 2);
    prefs.writeInt(prefkey::gameoverPan, 2);
    AdCallRefScene2::batteryLife2 = false;
    // The handler holds the type of the advert being shown, and the level scene reads it from
    // there when the reward arrives. It must be set before OnUserEarnedReward().
    AdsHandler::instance->CurrentRewardType = c.type;
    AdCallRefScene2::instance->OnUserEarnedReward();
    // Gives the scene change of a skipped level a frame to take effect before the current index is
    // read.
    t.step();
    EXPECT_EQ(prefs.readInt(prefkey::Diamond), c.diamonds);
    EXPECT_EQ(prefs.readInt(prefkey::Battery), c.battery);
    EXPECT_EQ(prefs.readInt(prefkey::LevelID), c.levelId);
    // Only skipping the level changes the scene, and with it gameoverPan returns from 2 to 0. The
    // other types keep the 2.
    EXPECT_EQ(prefs.readInt(prefkey::gameoverPan), c.scene == 1 ? 0 : 2);
    EXPECT_EQ(t.world.scenes().currentIndex(), c.scene);
    EXPECT_EQ(AdCallRefScene2::batteryLife2, c.batteryWaits);
    // The type is logged even when this scene pays nothing for it, as with S1_MAINMENU_DIAMONDS
    // and NONE.
    EXPECT_TRUE(t.logs.contains("RewardType" + std::string(rewardAdTypeName(c.type))));
    EXPECT_EQ(t.logs.count(LogLevel::Error), 0u) << "a diagnostic, not a failure";
  }
  // The energy case raised the static flag, and the next test must not find it set.
  AdCallRefScene2::batteryLife2 = false;
}

TEST(OlderScheme, TheHomeMenuPaysByRewardTypeWithItsCoinBurst) {
  // The last field tells whether the wallet label was rewritten. That happens for the spin and
  // daily bonus types as well, although their wallet stays at 10.
  struct Case {
    RewardAdType type;
    int diamonds, bursts, spin;
    bool labelsRefreshed;
  };
  // From Diamond 10 and a wheel prize of 35.
  for (const Case& c : std::vector<Case>{{RewardAdType::S1_CUSTOMIZATION_DIAMONDS, 35, 1, 0, true},
                                         {RewardAdType::S1_MAINMENU_DIAMONDS, 35, 1, 0, true},
                                         {RewardAdType::POPUP_IAP_EXTRADIAMONDS, 35, 1, 0, true},
                                         {RewardAdType::S1_INAPP_STORE_DIAMONDS, 35, 2, 0, true},
                                         {RewardAdType::S1_EXTRASPIN, 10, 0, 1, true},
                                         {RewardAdType::S1_DOUBLECOINS, 45, 1, 0, true},
                                         {RewardAdType::S1_DAILYBONUS_EXTRADIAMONDS, 10, 0, 0, true},
                                         {RewardAdType::S1_DAILYBONUS_2X, 10, 0, 0, true},
                                         {RewardAdType::S2_SKIPLEVEL, 10, 0, 0, false}}) {
    // Most diamond types add a flat 25, taking the wallet from 10 to 35. S1_DOUBLECOINS adds the
    // wheel's prize instead, 10 + 35 = 45. The store type gives the same 25 as the others but
    // plays two bursts.
    SCOPED_TRACE(std::string(rewardAdTypeName(c.type)));
    test::TestWorld t;
    GameSetup setup(t.world);
    // With maxCoins at 1 each burst makes a single coin, so the number of coins counts the bursts.
    // The wallet label has no text of its own, so it can only show the number if the menu has
    // written it.
    t.load(std::string(R"({"templates": [{"name": "Coin", "object": {"name": "Coin", "components": [{"type": "RectTransform"}]}}],
      "objects": [
      {"name": "Menu", "components": [{"type": "AdReference", "fields": {"TotalScores": [{"ref": "wallet"}]}}]},
      {"id": "wallet", "name": "Wallet", "components": [{"type": "Text"}]},
      {"name": "Daily", "components": [{"type": "DailyRewardsManager"}]},
      {"name": "CoinAnim", "components": [{"type": "RectTransform"}, {"type": "CoinAnimation", "fields": {"coinTemplate": "Coin", "maxCoins": 1}}]}, )") +
           kHandler + "]}");
    t.step();
    t.world.prefs().writeInt(prefkey::Diamond, 10);
    // There is no wheel in this scene. The prize and the spin count are static fields, so both are
    // set here to keep values from earlier cases out.
    FortuneWheelManager::CoinAmount = 35;
    FortuneWheelManager::Spin = 0;
    AdsHandler::instance->CurrentRewardType = c.type;
    // The back-end's reward event reaches the menu.
    AdsHandler::instance->startRoutine(AdsHandler::instance->DelayedReward());
    // Two seconds leave room for the delay in the routine and for the coins that follow it.
    t.run(2.0f);
    EXPECT_EQ(t.world.prefs().readInt(prefkey::Diamond), c.diamonds);
    EXPECT_EQ(t.component<CoinAnimation>("CoinAnim").Coins(), c.bursts) << "one coin a burst";
    EXPECT_EQ(FortuneWheelManager::Spin, c.spin);
    // An extra spin must reach both the static field and the store, or it would be lost on the
    // next run.
    EXPECT_EQ(t.world.prefs().readInt(prefkey::Spin), c.spin);
    EXPECT_EQ(t.component<DailyRewardsManager>("Daily").multiplier, c.type == RewardAdType::S1_DAILYBONUS_2X ? 2 : 1);
    // The comparison itself is the value under test: for S2_SKIPLEVEL, which the menu does not
    // pay, the label must not show the wallet.
    EXPECT_EQ(t.component<Text>("Wallet").text == std::to_string(c.diamonds), c.labelsRefreshed);
  }
}

// Reward types are given by name and matched exactly, so lower case and a trailing space are both
// refused. Each component reports its own error, which makes two.
TEST(OlderScheme, ANameThatIsNoRewardTypeIsOneErrorAndChangesNothing) {
  test::TestWorld t;
  GameSetup setup(t.world);
  t.load(std::string(R"({"objects": [{"name": "Flow", "components": [{"type": "AdCallRefScene2"}, {"type": "AdReference"}]}, )") +
         kHandler + "]}");
  t.step();
  // A type different from the one the bad names resemble, so that a wrongly accepted name would
  // show as a change.
  AdsHandler::instance->CurrentRewardType = RewardAdType::S1_EXTRASPIN;
  AdCallRefScene2::instance->ShowRewardAd("s2_skiplevel");
  AdReference::instance->ShowRewardAd("S2_SKIPLEVEL ");
  EXPECT_EQ(t.logs.count(LogLevel::Error), 2u);
  EXPECT_TRUE(t.logs.contains("'s2_skiplevel'"));
  EXPECT_TRUE(t.logs.contains("'S2_SKIPLEVEL '"));
  EXPECT_EQ(AdsHandler::instance->CurrentRewardType, RewardAdType::S1_EXTRASPIN);
  // The exact spelling goes through, which shows that the refusals came from the names and not
  // from the scene.
  AdCallRefScene2::instance->ShowRewardAd("S2_SKIPLEVEL");
  EXPECT_EQ(AdsHandler::instance->CurrentRewardType, RewardAdType::S2_SKIPLEVEL);
}

}  // namespace
}  // namespace zq
