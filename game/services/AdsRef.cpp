#include "game/services/AdsRef.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/services/AdsManager2.h"
#include "game/services/MediationAdManager.h"

namespace zq {

Ref<AdsRef> AdsRef::instance;

void AdsRef::awake() {
  if (!instance) instance = this;
}

void AdsRef::start() {
  mediationAdManager = world().findObjectOfType<MediationAdManager>();
  adsManager = world().findObjectOfType<AdsManager2>();
}

void AdsRef::ShowRewardAd(const std::string& rewardType) {
  if (AdsManager2* dispatcher = adsManager.get()) {
    dispatcher->ShowRewarded(rewardType);
  } else {
    Log::warning("AdsRef: the scene has no AdsManager2; placement '{}' not recorded", rewardType);
  }
}

void AdsRef::ShowRewardedNetworkAd() {
  if (MediationAdManager* ads = mediationAdManager.get()) {
    ads->ShowRewardedAd();
  } else {
    Log::warning("AdsRef: the scene has no MediationAdManager; no rewarded video");
  }
}

void AdsRef::describe(Describer<AdsRef>& d) {
  d.field("RewardType", &AdsRef::RewardType)
      .field("sceneIndex", &AdsRef::sceneIndex)
      .operation("ShowRewardAd", &AdsRef::ShowRewardAd)
      .operation("ShowDiamondRewardedAd", &AdsRef::ShowDiamondRewardedAd)
      .operation("ShowRewardedNetworkAd", &AdsRef::ShowRewardedNetworkAd);
}

}  // namespace zq
