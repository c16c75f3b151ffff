// Pays rewarded adverts by placement name. A button records its placement with ShowRewarded,
// then asks MediationAdManager to show a rewarded video; when the video has paid, the ad
// manager calls Rewards, which pays by the placement recorded last. One per scene that offers
// rewarded adverts.
//
// A placement that pays through a scene object the scene lacks (the wheel, the daily rewards,
// the level list, the level-end reward, the skin entries, the preview ball) warns once,
// naming the placement and the missing receiver, and pays nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/PopUpScript.h"

namespace zq {

class AdsManager2 : public Component {
 public:
  static constexpr const char* kDiamondPlacement = "zentri_rewarded_diamond";
  static constexpr const char* kMenuCurrencyPlacement = "zentri_rewarded_menu_currency";
  static constexpr const char* kRandomGiftPlacement = "zentri_rewarded_menu_randomgift";
  static constexpr const char* kWaitTimePlacement = "zentri_rewarded_menu_waittime";
  static constexpr const char* kDailyRewardPlacement = "zentri_rewarded_menu_dailyreward";
  static constexpr const char* kUnlockLevelPlacement = "zentri_rewarded_levelselect_unlocklevel";
  static constexpr const char* kLevelEndPlacement = "zentri_rewarded_levelend_reward";
  static constexpr const char* kBatteryPlacement = "zentri_rewarded_levelfail_battery";
  /// Followed by 1..14 (no 11): the item placements.
  static constexpr const char* kItemPrefix = "zentri_rewarded_menu_item";
  /// Followed by 1..13: lends the skin of shop entry k-1 for one level.
  static constexpr const char* kTryBallPrefix = "zentri_rewarded_menu_tryBall";
  static constexpr int kTryBalls = 13;

  /// The skin number trial k lends (11 is never lent: trials 11 to 13 lend 12 to 14).
  static int trialSkin(int k) { return k <= 10 ? k : k + 1; }

  /// The shop's skin entries in ball order; entry k-1 belongs to trial k. Each entry's
  /// Customize_Ball is on the entry or one of its parents.
  std::vector<Ref<SceneObject>> cBall;
  /// The placement recorded by ShowRewarded; none after a payout.
  std::optional<std::string> rewardType;
  bool unlocked = false;  // not used
  /// Set by the item placements 1 to 3; not read.
  bool isWatched = false;
  /// Set by the battery placement; AdsRef grants the refill and clears it.
  bool isBatteryCollected = false;
  bool levelEndReward = false;  // not used
  bool diamondReward = false;   // not used
  /// A popup service of its own, on no object, for the congratulation popup.
  std::unique_ptr<PopUpScript> popUp;

  void awake() override;

  /// Records the placement the next reward pays for; shows nothing.
  void ShowRewarded(const std::string& placement);
  /// Pays for the recorded placement; an unknown or missing placement pays nothing.
  void Rewards();
  /// The level list opens its next closed level.
  void AdWatchUnlockLevel();
  /// Shows skin 2 on the preview ball.
  void tryBall();

  static void describe(Describer<AdsManager2>& d);

 private:
  void payTrial(std::string_view placement, int k);
  void missing(std::string_view placement, std::string_view receiver) const;
};

}  // namespace zq
