// The level scene's advert flows. Leaving for the home menu or retrying from the pause and
// game-over panels shows an interstitial first and changes scene a second of real time later;
// skipping a level goes straight on to the next one. Its wallet labels show "Diamond", the
// older reward scheme pays through it, and the counting operations advance the advert
// counters. The first component of this type created is the singleton and stays so while it
// lives.
//
// The static flags tell the ball that a battery reward waits (batteryLife2): the ball takes its
// health from "Battery" once it is down to 1 and clears both battery flags.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"
#include "engine/ui/popups/Popup.h"
#include "game/services/MediationAdManager.h"

namespace zq {

class Text;

class AdCallRefScene2 : public Component {
 public:
  static Ref<AdCallRefScene2> instance;
  // For as long as the app runs.
  static inline bool diamondCheck = false;
  static inline bool batteryLife = false;
  static inline bool batteryLife2 = false;

  /// The scene's ad manager, found by type at start.
  Ref<MediationAdManager> mediationAdManager;
  /// The revive-offer popup, handed over by PopUpScript::RewardedInit.
  Ref<Popup> rewardInit;
  Ref<Popup> refillBullets;  // not used
  /// Shown while the next scene loads, and while an advert is expected.
  Ref<SceneObject> LoadingScreen;
  Ref<SceneObject> AdHelperImageScreen;
  /// The wallet labels.
  std::vector<Ref<Text>> TotalScores;

  void awake() override;
  void start() override;

  /// Every wallet label shows "Diamond".
  void UpdateCoinValue();
  /// Older scheme: `type` must name a RewardAdType member exactly; anything else is one error
  /// and changes nothing.
  void ShowRewardAd(const std::string& type);
  /// Pays the older scheme's CurrentRewardType of the second advert back-end.
  void OnUserEarnedReward();
  /// The next level of the level list, in the play scene (build index 1).
  void ButtonSkipLevel();
  /// Shows an interstitial, then opens the home menu (build index 0) a second later.
  void ButtonPauseToHome();
  /// Shows an interstitial, then opens the play scene (build index 1) a second later.
  void Retry_Pause();
  /// As Retry_Pause, cancelling any scene change already waiting.
  void Retry_Button_Failed();

  // Advert counters (RemoteAdSettings), each behind its switch.
  void InterstitialAd_Pause_HomeOrRestart();
  void InterstitialAd_LevelFailed();
  void InterstitialAd_Complete();

  static void describe(Describer<AdCallRefScene2>& d);

 private:
  void showInterstitial();
  Routine loadAfterAdvert(int buildIndex);
};

}  // namespace zq
