// The second advert back-end. No ad network is bound to it: its requests and shows only test
// reachability and the advert switches, and its handlers and reward events are there for a
// network to call. Gameplay reaches it through its singleton for the current reward type, the
// reachability test before a rewarded revive, and its saved show counters. The first handler
// of a scene is kept and a later one removes its own object.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"
#include "game/services/RewardAdType.h"

namespace zq {

class AdsHandler : public Component {
 public:
  /// The scene's handler; empty once its scene is gone.
  static Ref<AdsHandler> instance;

  // Diagnostic counts, in memory only.
  static inline std::int32_t CheckFullAdRequestCount = 0;
  static inline std::int32_t CheckFullAd1ShowCount = 0;
  static inline std::int32_t CheckFullAd2LoadCount = 0;
  static inline std::int32_t CheckRewardedAdLoadCount = 0;
  static inline std::int32_t CheckRewardedAdShowCount = 0;
  static inline std::int32_t CheckRewardedRequestCount = 0;
  /// When false, closing an interstitial requests the next one.
  static inline bool RequestInterstitalAdCheck = false;

  /// Raised 0.2 s after a reward is earned (DelayedReward).
  Signal<> UserEarnedRewardEvent;
  Signal<> RewardAdLoadedEvent;
  /// For the revive reward popup; nothing here raises them.
  Signal<> RewardInitWatched;
  Signal<> FailedToWatchRewardInit;

  /// What the next rewarded advert pays for; callers set it before showing.
  RewardAdType CurrentRewardType = RewardAdType::NONE;
  int rewardAmount = 0;  // set in the scene, not read
  /// True while an interstitial is being handled; flows wait while it is. Only ever cleared here.
  bool interstitial_Controller = false;

  /// Becomes the instance, or destroys its own object when another handler already is.
  void awake() override;
  void onAppFocus(bool focused) override;

  void RequestAllAds();
  /// Tests the master switch; no network is bound, so nothing is requested.
  void RequestInterstitial();
  void CreateAndLoadRewardedAd() {}
  bool IsRewardAdLoaded() const { return false; }
  /// The device has any network.
  bool IsRewardInitAvailable() const;
  /// Shows nothing: no network is bound.
  void ShowRewardedStubAd() {}
  /// A rewarded advert of the older scheme: `type` names a RewardAdType member exactly; it
  /// becomes the scene handler's CurrentRewardType and the stub is shown. A name that is no
  /// member is one error naming `caller` and the text; without a handler, one warning. True
  /// when shown.
  static bool showOlderScheme(std::string_view caller, const std::string& type);
  void ShowInterstitialAd();
  void RequestAndLoadRewardedInterstitialAd() {}

  // Handlers for a network to call.
  void HandleInterstitialLoaded();
  void HandleInterstitialOpened();
  void HandleInterstitialClosed();
  void HandleRewardedAdLoaded();
  void HandleRewardedAdOpening();
  void HandleRewardedAdClosed();

  /// Waits 0.5 s, then loads a rewarded advert when the device is online.
  Routine DelayedLoadingReward();
  /// Waits 0.2 s, then raises UserEarnedRewardEvent.
  Routine DelayedReward();

  static void describe(Describer<AdsHandler>& d);
};

}  // namespace zq
