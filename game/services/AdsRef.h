// Rewarded-advert buttons: a button records its placement (ShowRewardAd) and then asks for the
// video (ShowRewardedNetworkAd). The first one created is `instance` and stays so while it lives.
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

  /// Records `rewardType` as the placement of the next reward.
  void ShowRewardAd(const std::string& rewardType);
  void ShowDiamondRewardedAd(const std::string& type) { ShowRewardAd(type); }
  /// Asks the ad manager for a rewarded video.
  void ShowRewardedNetworkAd();

  static void describe(Describer<AdsRef>& d);
};

}  // namespace zq
