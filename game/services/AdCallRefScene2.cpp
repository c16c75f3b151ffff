/*
 * Runs the advert side of the level scene. Buttons that leave or retry ask the ad manager found at
 * start for an interstitial, then hand over to a routine that loads the next scene. Rewards take a
 * longer path: ShowRewardAd records a type on the AdsHandler, and OnUserEarnedReward reads it back
 * and pays into the preferences. The InterstitialAd methods advance counters and show nothing
 * themselves.
 */
#include "game/services/AdCallRefScene2.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/economy/Labels.h"
#include "game/economy/Wallet.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/Show.h"
#include "game/services/AdsHandler.h"
#include "game/services/RemoteAdSettings.h"
#include "game/services/RewardAdType.h"

namespace zq {

Ref<AdCallRefScene2> AdCallRefScene2::instance;

void AdCallRefScene2::awake() {
  // A later component leaves this reference alone but is not destroyed, so its own buttons keep
  // working.
  if (!instance) instance = this;
}

void AdCallRefScene2::start() { mediationAdManager = world().findObjectOfType<MediationAdManager>(); }

void AdCallRefScene2::UpdateCoinValue() {
  const int diamonds = world().prefs().readInt(prefkey::Diamond);
  for (const Ref<Text>& label : TotalScores) Labels::showNumber(label.get(), diamonds);
}

void AdCallRefScene2::ShowRewardAd(const std::string& type) { AdsHandler::showOlderScheme("AdCallRefScene2", type); }

void AdCallRefScene2::OnUserEarnedReward() {
  AdsHandler* handler = AdsHandler::instance.get();
  // The reward type is stored on the handler, so without one there is no way to tell what to pay.
  if (!handler) {
    Log::warning("AdCallRefScene2: a reward arrived but the scene has no AdsHandler; nothing is paid");
    return;
  }
  const RewardAdType type = handler->CurrentRewardType;
  Log::warning("RewardType{}", rewardAdTypeName(type));
  PreferenceStore& prefs = world().prefs();
  switch (type) {
    case RewardAdType::S2_LEVELFAIL_DIAMONDS: Wallet::add(prefs, prefkey::Diamond, 4); break;
    case RewardAdType::S2_LEVELFAIL_ENERGY:
      // Battery ends at 3 whatever it held before: 1 replaces the old value, then 2 is added to
      // it.
      prefs.writeInt(prefkey::Battery, 1);
      prefs.writeInt(prefkey::Battery, prefs.readInt(prefkey::Battery) + 2);
      batteryLife2 = true;
      break;
    case RewardAdType::S2_SKIPLEVEL: ButtonSkipLevel(); break;
    // NONE and the home menu's S1 types end here and pay nothing.
    default: break;
  }
}

// Both level numbers move on by one and gameoverPan is cleared before the load, so the new scene
// starts from the saved values.
void AdCallRefScene2::ButtonSkipLevel() {
  setShown(LoadingScreen, true);
  PreferenceStore& prefs = world().prefs();
  prefs.writeInt(prefkey::LevelID, prefs.readInt(prefkey::LevelID) + 1);
  prefs.writeInt(prefkey::gameoverPan, 0);
  prefs.writeInt(prefkey::LevelNum, prefs.readInt(prefkey::LevelNum) + 1);
  world().scenes().loadScene(1);
}

void AdCallRefScene2::showInterstitial() {
  // Without a manager no advert shows, but the callers still go on to change scene.
  if (MediationAdManager* ads = mediationAdManager.get()) ads->ShowInterstitial_Ad();
}

void AdCallRefScene2::ButtonPauseToHome() {
  showInterstitial();
  startRoutine(loadAfterAdvert(0));
}

void AdCallRefScene2::Retry_Pause() {
  showInterstitial();
  startRoutine(loadAfterAdvert(1));
}

void AdCallRefScene2::Retry_Button_Failed() {
  showInterstitial();
  // Must come before startRoutine, or it would cancel the new routine too. Two quick presses then
  // leave one pending load.
  stopAllRoutines();
  startRoutine(loadAfterAdvert(1));
}

// The delay is fixed: the routine does not ask whether an advert was shown or has closed.
Routine AdCallRefScene2::loadAfterAdvert(int buildIndex) {
  // Real time: these buttons sit on the pause menu, where game time stands still.
  co_await waitRealtime(1.0f);
  world().scenes().loadScene(buildIndex);
}

void AdCallRefScene2::InterstitialAd_Pause_HomeOrRestart() {
  if (RemoteAdSettings::isAds_PauseToHomeORRestart) {
    RemoteAdSettings::set_l_PauseToHomeORRestart(RemoteAdSettings::l_PauseToHomeORRestart() + 1);
  }
}

void AdCallRefScene2::InterstitialAd_LevelFailed() {
  if (RemoteAdSettings::isAds_LevelFail) RemoteAdSettings::set_l_adsFailCounter(RemoteAdSettings::l_adsFailCounter() + 1);
}

void AdCallRefScene2::InterstitialAd_Complete() {
  if (RemoteAdSettings::isAds_LevelWin) RemoteAdSettings::set_l_adsWinCounter(RemoteAdSettings::l_adsWinCounter() + 1);
}

void AdCallRefScene2::describe(Describer<AdCallRefScene2>& d) {
  // mediationAdManager is not listed because start fills it.
  d.field("LoadingScreen", &AdCallRefScene2::LoadingScreen)
      .field("AdHelperImageScreen", &AdCallRefScene2::AdHelperImageScreen)
      .field("TotalScores", &AdCallRefScene2::TotalScores)
      .operation("UpdateCoinValue", &AdCallRefScene2::UpdateCoinValue)
      .operation("ShowRewardAd", &AdCallRefScene2::ShowRewardAd)
      .operation("OnUserEarnedReward", &AdCallRefScene2::OnUserEarnedReward)
      .operation("ButtonSkipLevel", &AdCallRefScene2::ButtonSkipLevel)
      .operation("ButtonPauseToHome", &AdCallRefScene2::ButtonPauseToHome)
      .operation("Retry_Pause", &AdCallRefScene2::Retry_Pause)
      .operation("Retry_Button_Failed", &AdCallRefScene2::Retry_Button_Failed)
      .operation("InterstitialAd_Pause_HomeOrRestart", &AdCallRefScene2::InterstitialAd_Pause_HomeOrRestart)
      .operation("InterstitialAd_LevelFailed", &AdCallRefScene2::InterstitialAd_LevelFailed)
      .operation("InterstitialAd_Complete", &AdCallRefScene2::InterstitialAd_Complete);
}

}  // namespace zq
