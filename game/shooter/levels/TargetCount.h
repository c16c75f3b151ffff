// The target level's counter: how many targets are down, shown every frame, and the win when
// the last one falls: 300 coins plus the level's coins per target for every target, the win
// sequence (WinLevel), and the coin panel 1.5 s later. A level already failed is not won.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

namespace zq::Strikeframe {

class WinLevel;

class TargetCount : public Component {
 public:
  /// Targets destroyed so far (the scene's start value, normally 0).
  int targetValue = 0;
  /// Targets in the level (at least 1).
  int totalTargetValue = 1;
  /// Coins per target, paid with the win.
  int tar_Coins = 0;
  /// Found by the object names "Targets", "TotalTargets" and "CoinText" when created.
  Ref<Text> targets;
  Ref<Text> totalTargets;
  Ref<Text> coinText;
  Ref<Text> Tot_Targ;
  Ref<Text> Tot_Coin;
  Ref<SceneObject> Reward_CoinPanel;
  /// Not used.
  Ref<SceneObject> View_Coins;
  Ref<WinLevel> completedLevel;

  /// The coin figure coinText shows: the share of the per-target coins earned so far.
  static int i;
  /// Not used.
  static bool isCheck;

  /// Coins a won level pays on top of its targets.
  static constexpr int kWinCoins = 300;

  void awake() override;
  void update() override;

  /// Wins the level when every target is down; a destroyed target calls it.
  void GameComplete();
  void Go_ToRewardPanel();
  void Go_ToLevelCompletePanel();

  static void describe(Describer<TargetCount>& d);

 private:
  Routine rewardPanelLater();
};

}  // namespace zq::Strikeframe
