// Pays rewarded adverts by placement name. A button records its placement with ShowRewarded,
// then asks MediationAdManager to show a rewarded video; when the video has paid, the ad
// manager calls Rewards, which pays by the placement recorded last. One per scene that offers
// rewarded adverts.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/PopUpScript.h"

namespace zq {

class AdsManager2 : public Component {
 public:
  static constexpr const char* kDiamondPlacement = "zentri_rewarded_diamond";
  static constexpr const char* kMenuCurrencyPlacement = "zentri_rewarded_menu_currency";
  static constexpr const char* kLevelEndPlacement = "zentri_rewarded_levelend_reward";

  /// The placement recorded by ShowRewarded; none after a payout.
  std::optional<std::string> rewardType;
  bool unlocked = false;  // not used
  bool isWatched = false;
  bool isBatteryCollected = false;
  bool levelEndReward = false;  // not used
  bool diamondReward = false;   // not used
  /// A popup service of its own, on no object, for the congratulation popup.
  std::unique_ptr<PopUpScript> popUp;

  void awake() override;

  /// Records the placement the next reward pays for; shows nothing.
  void ShowRewarded(const std::string& placement);
  /// Pays for the recorded placement; an unknown or missing placement pays nothing.
  void Rewards();

  static void describe(Describer<AdsManager2>& d);
};

}  // namespace zq
