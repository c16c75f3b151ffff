/*
 * Keeps the state of the second advert back-end and passes its events on. Callers record a reward
 * type through showOlderScheme; DelayedReward later raises the event on which listeners such as
 * AdReference read that type and pay. The Handle methods log, count and schedule the next request,
 * while reachability and the RemoteAdSettings switches decide whether requests go ahead.
 */
#include "game/services/AdsHandler.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"
#include "game/services/RemoteAdSettings.h"

namespace zq {

Ref<AdsHandler> AdsHandler::instance;

void AdsHandler::awake() {
  // Returning here leaves the first handler as the instance, so references and subscriptions to it
  // stay valid.
  if (AdsHandler* current = instance.get(); current && current != this) {
    world().destroy(object());
    return;
  }
  instance = this;
}

// Runs on both losing and regaining focus. Clearing the flag releases AdReference::backToHome if
// it is waiting.
void AdsHandler::onAppFocus(bool) { interstitial_Controller = false; }

void AdsHandler::RequestAllAds() {
  RequestInterstitial();
  CreateAndLoadRewardedAd();
}

void AdsHandler::RequestInterstitial() {
  if (!RemoteAdSettings::isFullAdsEnabled) return;
  // No network is bound: there is nothing to ask.
}

bool AdsHandler::IsRewardInitAvailable() const { return Device::of(world()).networkReachable(); }

// The name is parsed before the handler is looked up, so a wrong name is reported even in a scene
// without one. Either failure leaves the current type as it was.
bool AdsHandler::showOlderScheme(std::string_view caller, const std::string& type) {
  const std::optional<RewardAdType> parsed = parseRewardAdType(type);
  if (!parsed) {
    Log::error("{}: '{}' names no reward type; no advert", caller, type);
    return false;
  }
  AdsHandler* handler = instance.get();
  if (!handler) {
    Log::warning("{}: no AdsHandler in the scene; reward type '{}' not recorded", caller, type);
    return false;
  }
  // Set before the show, because the reward listeners read the type from here.
  handler->CurrentRewardType = *parsed;
  handler->ShowRewardedStubAd();
  return true;
}

void AdsHandler::ShowInterstitialAd() {
  if (!Device::of(world()).networkReachable()) return;
  // Both the master switch and the interstitial switch must be on.
  if (RemoteAdSettings::isFullAdsEnabled && RemoteAdSettings::isIntAdsEnabled) {
    interstitial_Controller = false;
    RequestInterstitial();
  }
}

void AdsHandler::HandleInterstitialLoaded() {
  Log::info("HandleInterstitialLoaded event received");
  ++CheckFullAd2LoadCount;
}

void AdsHandler::HandleInterstitialOpened() {
  Log::info("HandleInterstitialOpened event received");
  ++CheckFullAd1ShowCount;
}

void AdsHandler::HandleInterstitialClosed() {
  interstitial_Controller = false;
  PreferenceStore& prefs = world().prefs();
  // This count is saved and outlives the session, unlike the static diagnostic counts.
  prefs.writeInt(prefkey::InterstitialAdCount, prefs.readInt(prefkey::InterstitialAdCount) + 1);
  if (!RequestInterstitalAdCheck) RequestInterstitial();
}

void AdsHandler::HandleRewardedAdLoaded() {
  Log::info("HandleRewardedAdLoaded event received");
  RewardAdLoadedEvent.raise();
  ++CheckRewardedAdLoadCount;
}

void AdsHandler::HandleRewardedAdOpening() { Log::info("HandleRewardedAdOpening event received"); }

void AdsHandler::HandleRewardedAdClosed() {
  ++CheckRewardedAdShowCount;
  startRoutine(DelayedLoadingReward());
  PreferenceStore& prefs = world().prefs();
  prefs.writeInt(prefkey::RewardedCount, prefs.readInt(prefkey::RewardedCount) + 1);
}

Routine AdsHandler::DelayedLoadingReward() {
  co_await waitSeconds(0.5f);
  // Tested after the wait, so it reflects the connection at the time of loading.
  if (Device::of(world()).networkReachable()) CreateAndLoadRewardedAd();
}

Routine AdsHandler::DelayedReward() {
  co_await waitSeconds(0.2f);
  UserEarnedRewardEvent.raise();
}

void AdsHandler::describe(Describer<AdsHandler>& d) {
  d.field("rewardAmount", &AdsHandler::rewardAmount)
      .operation("RequestAllAds", &AdsHandler::RequestAllAds)
      .operation("RequestInterstitial", &AdsHandler::RequestInterstitial)
      .operation("CreateAndLoadRewardedAd", &AdsHandler::CreateAndLoadRewardedAd)
      .operation("ShowRewardedStubAd", &AdsHandler::ShowRewardedStubAd)
      .operation("ShowInterstitialAd", &AdsHandler::ShowInterstitialAd)
      .operation("RequestAndLoadRewardedInterstitialAd", &AdsHandler::RequestAndLoadRewardedInterstitialAd);
}

}  // namespace zq
