// Rewarded-advert buttons: a button records its placement (ShowRewardAd) and then asks for the
// video (ShowRewardedNetworkAd). It also grants the battery reward: once the dispatcher has
// paid the battery placement, the next frame here stores 3 in "Battery" and tells the ball
// (AdCallRefScene2::batteryLife2), and one advert grants one refill. The first one created is
// `instance` and stays so while it lives.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class AdsManager2;
class MediationAdManager;

class AdsRef : public Component {
 public:
  static Ref<AdsRef> instance;

  /// The placement of this button (set in the scene).
  std::string RewardType;
  int sceneIndex = 0;  // not used
  /// Found by type at start.
  Ref<MediationAdManager> mediationAdManager;
  Ref<AdsManager2> adsManager;

  void awake() override;
  void start() override;
  void update() override;

  /// Records `rewardType` as the placement of the next reward.
  void ShowRewardAd(const std::string& rewardType);
  void ShowDiamondRewardedAd(const std::string& type) { ShowRewardAd(type); }
  /// Asks the ad manager for a rewarded video.
  void ShowRewardedNetworkAd();
  /// The home menu's older-scheme advert for this button's RewardType.
  void ShowRewardedAd_Scene1();
  /// "Battery" = 3 and the ball told that a refill waits.
  void Batterytrue();
  /// "Diamond" + 10.
  void Diamondstrue();

  static void describe(Describer<AdsRef>& d);
};

}  // namespace zq
