// The level scene's advert flows: leaving for the home menu shows an interstitial first; the
// counting operations advance the advert counters. The first component of this type created
// is the singleton and stays so while it lives.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"
#include "engine/ui/popups/Popup.h"
#include "game/services/MediationAdManager.h"

namespace zq {

class AdCallRefScene2 : public Component {
 public:
  static Ref<AdCallRefScene2> instance;

  /// The scene's ad manager, found by type at start.
  Ref<MediationAdManager> mediationAdManager;
  /// The revive-offer popup, handed over by PopUpScript::RewardedInit.
  Ref<Popup> rewardInit;

  void awake() override;
  void start() override;

  /// Shows an interstitial, then opens the home menu (build index 0) a second later.
  void ButtonPauseToHome();

  // Advert counters (RemoteAdSettings), each behind its switch.
  void InterstitialAd_Pause_HomeOrRestart();
  void InterstitialAd_LevelFailed();
  void InterstitialAd_Complete();

  static void describe(Describer<AdCallRefScene2>& d);

 private:
  Routine loadAfterAdvert(int buildIndex);
};

}  // namespace zq
