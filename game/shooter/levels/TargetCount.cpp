/*
 * Shows the level's progress and pays out its win. Each update writes the figures to the labels;
 * GameComplete compares the count with the total, claims the win in LevelOutcome, starts the
 * WinLevel sequence, adds the coins to the saved total and schedules the reward panel. The claim
 * guards the payment, so repeated calls in one scene pay once.
 */
#include "game/shooter/levels/TargetCount.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/economy/Labels.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/Show.h"
#include "game/shooter/levels/LevelOutcome.h"
#include "game/shooter/levels/WinLevel.h"

namespace zq::Strikeframe {

int TargetCount::i = 0;
bool TargetCount::isCheck = false;

namespace {

constexpr float kRewardPanelDelay = 1.5f;

Text* labelNamed(World& world, std::string_view name) {
  SceneObject* o = world.find(name);
  return o ? o->getComponent<Text>() : nullptr;
}

}  // namespace

// A label found by name replaces the reference set in the scene; when none is found, that
// reference stays.
void TargetCount::awake() {
  if (Text* label = labelNamed(world(), "Targets")) targets = label;
  if (Text* label = labelNamed(world(), "TotalTargets")) totalTargets = label;
  if (Text* label = labelNamed(world(), "CoinText")) coinText = label;
}

void TargetCount::update() {
  // With 3 of 10 targets down at 50 coins each, earned is 150, i becomes 150 / 10 = 15 and the
  // total line shows 450. The division drops fractions. coinText is written before i is
  // recomputed, so it shows the value of the previous update.
  const int earned = targetValue * tar_Coins;
  Labels::showNumber(coinText.get(), i);
  Labels::showNumber(targets.get(), targetValue, "Targets:");
  Labels::showNumber(totalTargets.get(), totalTargetValue, "/");
  Labels::showNumber(Tot_Targ.get(), earned, "Total targets : ", " coins");
  // A level of no targets is a scene mistake the content checker reports; it shows no share.
  i = totalTargetValue > 0 ? earned / totalTargetValue : 0;
  Labels::showNumber(Tot_Coin.get(), earned + kWinCoins, "Total Coins : ", " coins");
}

void TargetCount::GameComplete() {
  if (targetValue != totalTargetValue) return;
  // Fails if the countdown or another ending decided the level first; nothing is paid then.
  if (!LevelOutcome::of(world()).claimWin()) return;
  Log::info("LevelComplete");
  // Runs the LevelWon hooks before the coins below are added. A hook may write the coin total
  // itself, as Timer::Time_Coins does, so the total is read afresh afterwards.
  if (WinLevel* win = completedLevel.get()) win->WinLevels();
  PreferenceStore& prefs = world().prefs();
  prefs.writeInt(prefkey::Coins, prefs.readInt(prefkey::Coins) + kWinCoins);
  // Ten targets at 50 coins add 500 here, 800 with the fixed win coins.
  prefs.writeInt(prefkey::Coins, prefs.readInt(prefkey::Coins) + totalTargetValue * tar_Coins);
  startRoutine(rewardPanelLater());
  Log::warning("Calling HERE");
}

Routine TargetCount::rewardPanelLater() {
  co_await waitSeconds(kRewardPanelDelay);
  Go_ToRewardPanel();
}

void TargetCount::Go_ToRewardPanel() { show(Reward_CoinPanel); }

void TargetCount::Go_ToLevelCompletePanel() {
  if (WinLevel* win = completedLevel.get()) show(win->LevelFinish);
}

void TargetCount::describe(Describer<TargetCount>& d) {
  d.field("targetValue", &TargetCount::targetValue)
      .field("totalTargetValue", &TargetCount::totalTargetValue)
      .field("tar_Coins", &TargetCount::tar_Coins)
      .field("targets", &TargetCount::targets)
      .field("totalTargets", &TargetCount::totalTargets)
      .field("coinText", &TargetCount::coinText)
      .field("Tot_Targ", &TargetCount::Tot_Targ)
      .field("Tot_Coin", &TargetCount::Tot_Coin)
      .field("Reward_CoinPanel", &TargetCount::Reward_CoinPanel)
      .field("View_Coins", &TargetCount::View_Coins)
      .field("completedLevel", &TargetCount::completedLevel)
      .operation("GameComplete", &TargetCount::GameComplete)
      .operation("Go_ToRewardPanel", &TargetCount::Go_ToRewardPanel)
      .operation("Go_ToLevelCompletePanel", &TargetCount::Go_ToLevelCompletePanel);
}

}  // namespace zq::Strikeframe
