// The home menu's controller: its wallet labels show "Diamond", it pays the older reward
// scheme's adverts when the second advert back-end reports a reward, switches between the
// menu's screens and cameras, and advances the home menu's advert counters. It finds the
// menu's coin burst, the object named "CoinAnim". The first controller created is the
// singleton and stays so while it lives.
//
// It listens to the reward event of the back-end it found (at enable, or at start when the
// back-end woke later) and stops listening to that same one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"

namespace zq {

class AdsHandler;
class AdsManager2;
class PopupView;
class Text;

class AdReference : public Component {
 public:
  static Ref<AdReference> instance;
  /// The name of the menu's coin burst object.
  static constexpr const char* kCoinAnim = "CoinAnim";
  /// Diamonds the older scheme's diamond adverts pay.
  static constexpr int kAdvertDiamonds = 25;

  /// The wallet labels.
  std::vector<Ref<Text>> TotalScores;
  /// The coin burst, found by name at start.
  Ref<SceneObject> CoinAnim;
  Ref<SceneObject> MainCamera_MainMenu;
  Ref<SceneObject> CustomizationCamera;
  Ref<SceneObject> SelectBallPanel;
  Ref<SceneObject> InSufficient;
  Ref<SceneObject> SpinWheelCanvas;
  Ref<AdsManager2> AD2;
  Ref<PopupView> mainScreen;
  Ref<PopupView> levelsPageScreen;
  Ref<PopupView> storePageScreen;
  Ref<PopupView> CustomizationScreen;
  bool isWatchedRewardAD = false;  // not used

  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;

  /// Every wallet label shows "Diamond".
  void UpdateCoinValue();
  /// Pays the back-end's CurrentRewardType by the older scheme.
  void OnUserHasEarnedReward();
  /// Older scheme: `type` must name a RewardAdType member exactly; anything else is one error
  /// and changes nothing.
  void ShowRewardAd(const std::string& type);
  /// Hides the levels page, waits for the back-end's interstitial, then shows the main screen.
  void ButtonBackToHome();
  /// The same from the store page, counting the store interstitial first.
  void StoreButtonToHome();

  // Advert counters (RemoteAdSettings), each behind its switch.
  void ShowAdAtLevelsToHome();
  void ShowAd_PauseToHomeORRestart();
  void ShowStoreToLevelSelection();
  void ShowAdAfterLevelSelection() {}

  void Select_CustomizationScreenPanel();
  void Back_CustomizationScreenPanel();
  void CameraRef();
  void InsuffiecientCoins_Bool();
  void InSufficientPanel();

  static void describe(Describer<AdReference>& d);

 private:
  void listen();
  void stopListening();
  /// "Diamond" + `amount`, with `bursts` coin bursts; nothing without the coin burst.
  bool payDiamonds(std::string_view type, int amount, int bursts);
  Routine backToHome(Ref<PopupView> from);

  Ref<AdsHandler> listenedTo_;
  SignalToken rewardToken_{};
};

}  // namespace zq
