/*
 * Connects advert buttons with the scene's reward dispatcher and ad manager, both looked up once
 * at start. A button's placement goes to AdsManager2, and the video request goes to
 * MediationAdManager. The battery reward comes back as a flag on the dispatcher, which update
 * polls each frame. When a receiver is absent, the button methods log a warning and return.
 */
#include "game/services/AdsRef.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/economy/Wallet.h"
#include "game/flow/PrefKeys.h"
#include "game/services/AdCallRefScene2.h"
#include "game/services/AdReference.h"
#include "game/services/AdsManager2.h"
#include "game/services/MediationAdManager.h"

namespace zq {

Ref<AdsRef> AdsRef::instance;

void AdsRef::awake() {
  if (!instance) instance = this;
}

void AdsRef::start() {
  // Either lookup may find nothing, so each use tests its Ref first.
  mediationAdManager = world().findObjectOfType<MediationAdManager>();
  adsManager = world().findObjectOfType<AdsManager2>();
}

void AdsRef::update() {
  AdsManager2* dispatcher = adsManager.get();
  if (!dispatcher || !dispatcher->isBatteryCollected) return;
  Batterytrue();
  // Granted once: left set, the flag would refill the ball at every later drop to 1.
  dispatcher->isBatteryCollected = false;
}

void AdsRef::Batterytrue() {
  PreferenceStore& prefs = world().prefs();
  // This first write discards the old charge, so the next line reads 1 and stores 3. A battery at
  // 0 and one at 2 both end at 3.
  prefs.writeInt(prefkey::Battery, 1);
  prefs.writeInt(prefkey::Battery, prefs.readInt(prefkey::Battery) + 2);
  AdCallRefScene2::batteryLife2 = true;
}

void AdsRef::Diamondstrue() {
  Wallet::add(world().prefs(), prefkey::Diamond, 10);
  AdCallRefScene2::diamondCheck = true;
}

// Takes the placement from this button's own RewardType field, not from an argument, and goes
// through AdReference instead of AdsManager2.
void AdsRef::ShowRewardedAd_Scene1() {
  if (AdReference* menu = AdReference::instance.get()) {
    menu->ShowRewardAd(RewardType);
  } else {
    Log::warning("AdsRef: no home menu controller (AdReference) in the scene; reward type '{}' not recorded", RewardType);
  }
}

// Must run before the video pays, because the dispatcher pays by the placement recorded last.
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
      .operation("ShowRewardedNetworkAd", &AdsRef::ShowRewardedNetworkAd)
      .operation("ShowRewardedAd_Scene1", &AdsRef::ShowRewardedAd_Scene1)
      .operation("Batterytrue", &AdsRef::Batterytrue)
      .operation("Diamondstrue", &AdsRef::Diamondstrue);
}

}  // namespace zq
