// The level-end reward on the level-complete panel: a five-second countdown during which an
// advert pays 50 diamonds, 20 in its last three seconds. Clicking the advert button stops the
// clock at the amount then shown; once the clock has run out after a click the button goes.
// Its interstitial buttons advance the level scene's counters, and leaving the level waits for
// the second advert back-end's interstitial before loading the play scene again. The first one
// created is `instance` and stays so while it lives.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"

namespace zq {

class AdsManager2;
class Text;

class TestScrpt : public Component {
 public:
  static Ref<TestScrpt> instance;
  static constexpr int kEarlyReward = 50;
  static constexpr int kLateReward = 20;

  Ref<Text> timerText;
  Ref<Text> rewardText;
  /// Seconds left on the reward clock.
  float time = 5.0f;
  int rewardAmount = 0;
  Ref<SceneObject> adButton;
  /// Found by type at start.
  Ref<AdsManager2> manager;
  std::string RewardType;
  /// The advert button was clicked: the clock stands still.
  bool isCollected = false;

  void awake() override;
  void start() override;
  void update() override;

  void OnClicked() { isCollected = true; }
  /// The level-end advert paid: "Diamond" + the amount shown when it was clicked.
  void ShowRewardedExtraCoins();
  void ShowInterstitalAds_Pause();
  void ShowInterstitalAd_LevelFailed();
  /// Counts the level-win interstitial, then leaves for the play scene once no interstitial is
  /// being handled.
  void ShowInterstitalAd_LevelComplete();
  void ResetSkipLevel();

  static void describe(Describer<TestScrpt>& d);

 private:
  Routine levelCompleted();
};

}  // namespace zq
