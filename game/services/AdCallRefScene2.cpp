#include "game/services/AdCallRefScene2.h"

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/services/RemoteAdSettings.h"

namespace zq {

Ref<AdCallRefScene2> AdCallRefScene2::instance;

void AdCallRefScene2::awake() {
  if (!instance) instance = this;
}

void AdCallRefScene2::start() { mediationAdManager = world().findObjectOfType<MediationAdManager>(); }

void AdCallRefScene2::ButtonPauseToHome() {
  if (MediationAdManager* ads = mediationAdManager.get()) ads->ShowInterstitial_Ad();
  startRoutine(loadAfterAdvert(0));
}

Routine AdCallRefScene2::loadAfterAdvert(int buildIndex) {
  // Real time: the button sits on the pause menu, where game time stands still.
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
  d.operation("ButtonPauseToHome", &AdCallRefScene2::ButtonPauseToHome)
      .operation("InterstitialAd_Pause_HomeOrRestart", &AdCallRefScene2::InterstitialAd_Pause_HomeOrRestart)
      .operation("InterstitialAd_LevelFailed", &AdCallRefScene2::InterstitialAd_LevelFailed)
      .operation("InterstitialAd_Complete", &AdCallRefScene2::InterstitialAd_Complete);
}

}  // namespace zq
