// The daily card reward: once per calendar day, the claim and its doubling, the day arithmetic
// across a year end, the menu left open over midnight, a broken reward table and bad input.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "game/economy/DailyRewardUI.h"
#include "game/economy/DailyRewardsManager.h"
#include "game/services/AdReference.h"
#include "tests/game/economy/EconomyFixture.h"

namespace zq {
namespace {

// The stored preferences outlive a scene, and open() builds a new scene on top of them. Calling
// today() and then open() again therefore plays the part of leaving the menu and coming back on
// another day.
class DailyTest : public test::EconomyTest {
 public:
  // Sets the world's clock, which the manager reads for the day. Call it before open() if the
  // first check is to see that day.
  void today(int year, int month, int day, int hour = 12, int minute = 0) {
    t.world.clock().set(LocalDateTime::toTicks(year, month, day, hour, minute, 0));
  }
  void open() {
    // Builds one card whose ids start with its own name, so three cards can stand in one scene
    // without clashing. The icon also serves as the question mark, which is why a turned card
    // shows its new sprite on "Icon". The Animator starts disabled, so the test can tell which
    // card was turned.
    const auto card = [](int n) {
      const std::string c = "Card" + std::to_string(n);
      return R"({"id": ")" + c + R"(", "name": ")" + c + R"(", "position": [)" + std::to_string(n * 3) + R"(, 0, 0],
        "components": [{"type": "Image"}, {"type": "Button"}, {"type": "Animator", "enabled": false},
          {"type": "DailyRewardUI", "fields": {
          "rewardIcon": {"ref": ")" + c + R"(Icon"}, "rewardAmount": {"ref": ")" + c + R"(Amount"},
          "questionMark": {"ref": ")" + c + R"(Icon"}}}],
        "children": [{"id": ")" + c + R"(Icon", "name": "Icon", "components": [{"type": "Image"}]},
                     {"id": ")" + c + R"(Amount", "name": "Amount", "components": [{"type": "Text"}]}]})";
    };
    // The one entry in `dailyRewards` has the amount 0, so a payment above zero must come from the
    // reward table. "DeltaIcon" has two children with the second one inactive; the coin reward is
    // expected to switch that second one on.
    t.load(R"({"templates": [{"name": "FlyingCoin", "object": {"name": "FlyingCoin"}}],
      "objects": [
      {"name": "Daily", "components": [{"type": "DailyRewardsManager", "fields": {
        "dailyRewards": [{"icon": "coin", "reward_type": "Coins", "amount": 0}],
        "randButtons": [{"ref": "Card0"}, {"ref": "Card1"}, {"ref": "Card2"}],
        "dueTime": {"ref": "DueText"}, "dueTimeBg": {"ref": "Due"}, "claimBtn": {"ref": "Claim"}, "adBtn": {"ref": "Ad"},
        "infoText": {"ref": "Info"}, "DeltaCoinsText": {"ref": "Delta"}, "DeltaIcon": {"ref": "DeltaIcon"},
        "backBtn": {"ref": "Back"}, "DailyRewardsPopup": {"ref": "Popup"}, "InfoTxtGameObj": {"ref": "InfoObject"},
        "UiContainer": {"ref": "Cards"}, "x2Button": {"ref": "X2"}, "coinTemplate": "FlyingCoin",
        "startPoint": {"ref": "Start"}, "endPointCoin": {"ref": "End"}, "iOverrideQuesMark": "turned"}}]},
      {"id": "Cards", "name": "Cards", "position": [0, 5, 0], "children": [)" +
           card(0) + "," + card(1) + "," + card(2) + R"(]},
      {"id": "Due", "name": "Due", "active": false, "children": [{"id": "DueText", "name": "DueText",
        "components": [{"type": "Text"}]}]},
      )" + hidden("Claim") + "," + hidden("Ad") + "," + hidden("Popup") + "," + hidden("X2") + "," +
           button("Back") + "," + label("Info", true) + "," + label("Delta", true) + R"(,
      {"id": "InfoObject", "name": "InfoObject"},
      {"id": "DeltaIcon", "name": "DeltaIcon", "components": [{"type": "Image"}],
        "children": [{"name": "First"}, {"name": "Second", "active": false}]},
      {"id": "Start", "name": "Start", "position": [0, -2, 0]},
      {"id": "End", "name": "End", "position": [4, 3, 0]},
      {"name": "Menu", "components": [{"type": "AdReference", "fields": {"TotalScores": [{"ref": "Wallet"}]}}]},
      )" + label("Wallet", true) + "]}");
    // The first frame lets the manager read the table and check the day before a test looks at it.
    t.step();
  }
  DailyRewardsManager& daily() { return t.component<DailyRewardsManager>("Daily"); }
  bool cardsInteractable() {
    for (const Ref<DailyRewardUI>& card : daily().randButtons) {
      if (!card->object().getComponent<Button>()->interactable) return false;
    }
    return true;
  }
  bool dueShown() { return daily().dueTimeBg->activeSelf(); }
  // A coin whose destruction has been requested may still be in the world until the frame ends, so
  // those are left out of the count.
  int flyingCoins() {
    int n = 0;
    t.world.forEachObject([&n](SceneObject& o) { n += o.name() == "FlyingCoin" && !o.destroyRequested(); });
    return n;
  }
};

// Follows one claim from start to end: the card is chosen and the day stored, the card moves and
// grows, the popup opens, the doubled amount is paid and the coins fly. A second day then shows
// that the doubling is used up.
TEST_F(DailyTest, ACardPaysOnceADayAndTheDoublingAdvertDoublesOnlyTheNextClaim) {
  open();
  // With no table stored, opening the menu writes the default one to the preferences.
  EXPECT_EQ(prefs().readString(prefkey::RewardData), R"({"coins":[20,10,15,25,12],"hints":[2,3,4,5]})");
  EXPECT_EQ(daily().availableReward, 1);
  EXPECT_TRUE(cardsInteractable());
  EXPECT_EQ(label("Info"), "Tap on a card to get a reward!");

  daily().ClaimPrize(1);
  // The manager picks the amount, so the test reads it back and derives the later labels and
  // balances from it.
  const int amount = daily().currReward.amount;
  ASSERT_TRUE((std::vector<int>{20, 10, 15, 25, 12}).end() !=
              std::find(daily().coinAmounts.begin(), daily().coinAmounts.end(), amount));
  EXPECT_EQ(label("Cards/Card1/Amount"), "+" + std::to_string(amount));
  EXPECT_EQ(t.component<Image>("Cards/Card1/Icon").sprite, "turned");
  EXPECT_TRUE(t.component<Animator>("Cards/Card1").enabled()) << "the turned card plays its animation";
  EXPECT_FALSE(daily().randButtons[2]->object().getComponent<Animator>()->enabled());
  EXPECT_EQ(label("Delta"), "+<color=#FFAE00>" + std::to_string(amount) + "</color> Coins");
  EXPECT_EQ(label("Info"), "CLAIM YOUR REWARDS!");
  // The day is stored as its number within the year: 151 days up to the end of May and 10 in June
  // make 161. It is written when the card is chosen, before the money is claimed, so the day
  // counts as used from here on.
  EXPECT_EQ(prefs().readInt(prefkey::LastRewardTime), 161);
  EXPECT_EQ(prefs().readInt(prefkey::DayValue), 1);
  EXPECT_EQ(daily().availableReward, 0);
  EXPECT_FALSE(interactable("Back"));
  EXPECT_FALSE(daily().randButtons[0]->object().activeSelf()) << "the other cards are hidden";
  EXPECT_TRUE(daily().claimBtn->activeSelf());

  t.run(1.0f);
  SceneObject& chosen = t.object("Cards/Card1");
  // The card starts at x = 3 under a parent at (0, 5, 0), so the parent's origin is that point in
  // the world.
  EXPECT_NEAR(glm::distance(chosen.transform().position(), glm::vec3(0, 5, 0)), 0.0f, 1e-3f) << "to its parent's origin";
  EXPECT_EQ(chosen.transform().localScale(), glm::vec3(2, 2, 0));
  t.run(2.1f);
  EXPECT_TRUE(daily().DailyRewardsPopup->activeSelf());
  EXPECT_TRUE(interactable("Back"));
  EXPECT_TRUE(t.object("DeltaIcon").transform().child(1)->object().activeSelf()) << "the coin mark";

  daily().DoubleDiamonds();
  EXPECT_TRUE(daily().x2Button->activeSelf());
  // The second click comes in the same frame as the first and must pay nothing. With a reward of
  // 20 the balance is 40 and not 80 or 60.
  daily().OnClaimClicked();
  daily().OnClaimClicked();
  EXPECT_EQ(diamonds(), 2 * amount) << "doubled, and paid once";
  EXPECT_EQ(label("Delta"), "+<color=#FFAE00>" + std::to_string(2 * amount) + "</color> Coins Added");
  EXPECT_FALSE(daily().claimBtn->activeSelf());

  // Seven coins fly (rate 0.15), the wallet labels catch up, and each coin ends on its own.
  t.run(0.35f);
  EXPECT_EQ(flyingCoins(), 7);
  t.run(1.0f);
  EXPECT_EQ(label("Wallet"), std::to_string(2 * amount));
  t.run(2.0f);
  EXPECT_EQ(flyingCoins(), 0);
  EXPECT_FALSE(daily().DailyRewardsPopup->activeSelf());
  EXPECT_TRUE(dueShown()) << "nothing more today";
  EXPECT_EQ(label("Due/DueText"), "Come back Next Day!");

  // The next day: one card again, single this time.
  today(2025, 6, 11);
  open();
  EXPECT_TRUE(cardsInteractable());
  daily().ClaimPrize(0);
  const int second = daily().currReward.amount;
  daily().OnClaimClicked();
  EXPECT_EQ(diamonds(), 2 * amount + second);
  EXPECT_EQ(prefs().readInt(prefkey::DayValue), 2);
  EXPECT_EQ(t.logs.count(LogLevel::Error), 0u) << t.logs.text();
}

// The scene is not loaded again, so the manager must notice the new day during its own frames.
// From 23:59, another 120 s put the clock past midnight.
TEST_F(DailyTest, AnOpenMenuOffersTheNewDaysCardAfterMidnight) {
  today(2025, 6, 10, 23, 59);
  open();
  daily().ClaimPrize(2);
  daily().OnClaimClicked();
  t.run(3.1f);
  ASSERT_TRUE(dueShown());
  advanceClock(120);
  t.step();
  EXPECT_EQ(daily().availableReward, 1);
  EXPECT_TRUE(cardsInteractable());
  EXPECT_FALSE(dueShown());
}

// One row gives the day of the last claim, the present day and what the check must leave behind.
// The two counters start at 5 and 4 in each row, so a kept, a raised and a reset value all look
// different.
struct DayCase {
  const char* name;
  int lastYear, lastMonth, lastDay;  // 0: never claimed
  int year, month, day;
  int available;
  int consistentDays;  // after the check, from 5
  int dayValue;        // after the check, from 4
};

// Just the day of the year is stored, without the year, so a smaller number today means that a
// year has ended. From 31 December 2024 to 1 January 2025 the distance is 1 + 366 - 366 = 1;
// taking 365 days for the old year would give 0 and withhold the card. From 20 December to 3
// January it is 3 + 365 - 354 = 14, a gap.
TEST_F(DailyTest, TheDaySinceTheLastClaimDecidesAndAYearEndIsOneDay) {
  const DayCase cases[] = {
      {"same day", 2025, 6, 10, 2025, 6, 10, 0, 5, 4},
      {"next day", 2025, 6, 10, 2025, 6, 11, 1, 6, 4},
      {"a gap", 2025, 6, 10, 2025, 6, 13, 1, 1, 0},
      {"leap year end", 2024, 12, 31, 2025, 1, 1, 1, 6, 4},
      {"year end", 2025, 12, 31, 2026, 1, 1, 1, 6, 4},
      {"over a year end", 2025, 12, 20, 2026, 1, 3, 1, 1, 0},
      {"never", 0, 0, 0, 2025, 6, 10, 1, 5, 4},
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(c.name);
    prefs().clear();
    prefs().writeInt(prefkey::ConsistentDays, 5);
    prefs().writeInt(prefkey::DayValue, 4);
    // A last year of 0 leaves the key unwritten, which is how "never claimed" looks in the
    // preferences. In that row both counters keep their values.
    if (c.lastYear) {
      prefs().writeInt(prefkey::LastRewardTime,
                       LocalDateTime::fromTicks(LocalDateTime::toTicks(c.lastYear, c.lastMonth, c.lastDay)).dayOfYear);
    }
    today(c.year, c.month, c.day);
    open();
    EXPECT_EQ(daily().availableReward, c.available);
    EXPECT_EQ(cardsInteractable(), c.available == 1);
    EXPECT_EQ(prefs().readInt(prefkey::ConsistentDays), c.consistentDays);
    EXPECT_EQ(prefs().readInt(prefkey::DayValue), c.dayValue);
  }
}

// Bad entries are dropped one at a time and the good ones stay in order: 5, -1, "x", 2.5, 7
// becomes 5, 7. Three entries are bad there, yet one error is written, and it names the first of
// them by its index. If no list can be used, the defaults step in.
TEST_F(DailyTest, ABrokenRewardTableIsReportedOnceAndTheValidPartOrTheDefaultIsUsed) {
  struct Case {
    const char* text;
    std::vector<int> coins;
    const char* reason;  // empty: no error
  };
  const std::vector<int> defaults{20, 10, 15, 25, 12};
  const Case cases[] = {
      {R"({"coins":[7,8],"hints":[1]})", {7, 8}, ""},
      {"not json {", defaults, "not JSON"},
      {"", defaults, "not JSON"},
      {"[20, 10]", defaults, "not an object"},
      {R"({"coins":[5,-1,"x",2.5,7],"hints":[2]})", {5, 7}, "\"coins\"[1] is -1"},
      {R"({"coins":[],"hints":[2]})", defaults, "\"coins\" is empty"},
      {R"({"coins":{"a":1},"hints":[2]})", defaults, "\"coins\" is not a list"},
      {R"({"hints":[2]})", defaults, "\"coins\" is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    prefs().clear();
    prefs().writeString(prefkey::RewardData, c.text);
    // The logs are cleared for each row, so the error count belongs to this table alone.
    t.logs.clear();
    open();
    EXPECT_EQ(daily().coinAmounts, c.coins);
    EXPECT_EQ(prefs().readString(prefkey::RewardData), c.text) << "the stored text is kept";
    const bool broken = *c.reason != '\0';
    EXPECT_EQ(t.logs.count(LogLevel::Error), broken ? 1u : 0u) << t.logs.text();
    if (broken) {
      EXPECT_TRUE(t.logs.contains("\"RewardData\"")) << t.logs.text();
      EXPECT_TRUE(t.logs.contains(c.reason)) << t.logs.text();
    }
    // A claim must still work after a bad table, and its amount has to come from the list that was
    // kept.
    daily().ClaimPrize(0);
    EXPECT_NE(std::find(c.coins.begin(), c.coins.end(), daily().currReward.amount), c.coins.end());
  }
}

// There are three cards, so 0 to 2 are valid and 3 and -1 lie just outside. A refused choice must
// store no day, and a claim after it must pay nothing.
TEST_F(DailyTest, ABadCardIndexOrClaimDayWarnsAndFallsBack) {
  open();
  daily().ClaimPrize(3);
  daily().ClaimPrize(-1);
  EXPECT_EQ(t.logs.count("no card"), 2u);
  EXPECT_FALSE(prefs().contains(prefkey::LastRewardTime)) << "nothing given";
  daily().OnClaimClicked();
  EXPECT_EQ(diamonds(), 0);

  // A day of the year runs from 1 to 366. The values 0 and 367 are the nearest ones outside, and
  // -4 is negative; each is reported and then treated as no claim at all.
  for (int bad : {0, 367, -4}) {
    prefs().writeInt(prefkey::LastRewardTime, bad);
    t.logs.clear();
    open();
    EXPECT_TRUE(t.logs.contains("\"LastRewardTime\" is " + std::to_string(bad))) << t.logs.text();
    EXPECT_EQ(daily().availableReward, 1) << "as if never claimed";
  }
}

// A tween of 4 s runs on another object while the coins fly and end. At 2.5 s the coins are gone
// and it must still be running; at 4.1 s it must have finished once, at its target. A coin that
// ended all tweens in the world would break one of these checks.
TEST_F(DailyTest, AFlyingCoinStopsOnlyItsOwnTweens) {
  open();
  SceneObject& other = t.object("Start");
  int otherDone = 0;
  Tweens::of(t.world).move(other, {9, 9, 0}, 4.0f).onComplete([&otherDone] { ++otherDone; });
  daily().ClaimPrize(0);
  daily().OnClaimClicked();
  t.run(2.5f);
  EXPECT_EQ(flyingCoins(), 0);
  EXPECT_EQ(otherDone, 0);
  t.run(1.6f);
  EXPECT_EQ(otherDone, 1) << "the menu's other tween ran to its end";
  EXPECT_EQ(other.transform().position(), glm::vec3(9, 9, 0));
}

}  // namespace
}  // namespace zq
