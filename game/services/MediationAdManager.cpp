#include "game/services/MediationAdManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/services/AdMediationSdk.h"

namespace zq {

void MediationAdManager::ShowInterstitial_Ad() {
  AdMediationSdk* sdk = world().service<AdMediationSdk>();
  if (sdk && sdk->isInterstitialReady()) {
    sdk->showInterstitial();
    return;
  }
  Log::info("Interstital Not ready");
}

void MediationAdManager::describe(Describer<MediationAdManager>& d) {
  d.operation("ShowInterstitial_Ad", &MediationAdManager::ShowInterstitial_Ad);
}

}  // namespace zq
