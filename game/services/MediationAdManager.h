// Drives the ad mediation SDK for its scene: initialises it, loads an interstitial, a rewarded
// video and (outside the home menu) a banner when the scene starts, shows interstitials and
// rewarded videos on request, and hands a completed rewarded video to the scene's AdsManager2.
// Every advert the player sees comes through here; the SDK is the world's AdMediationSdk.
//
// Its handlers are subscribed while it is enabled and unsubscribed when it is disabled, so a
// manager enabled again pays a reward once, not twice.
#pragma once

#include <array>
#include <string>

#include "engine/ads/AdMediationSdk.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class AdsManager2;
class GameManager;

class MediationAdManager : public Component {
 public:
  /// Set in the scene; not used here.
  Ref<GameManager> gameManager;
  /// The application key for the SDK; empty takes adAppKey of content/services/services.json.
  std::string appKey;
  /// The scene's reward dispatcher, found by type at start.
  Ref<AdsManager2> adManager;

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onAppPause(bool paused) override;

  void LoadInterstitial_Ad();
  void LoadRewarded_Ad();
  /// A banner of the standard size at the top of the screen.
  void LoadBanner_Ad();
  /// The active scene is the home menu (build index 0).
  bool IsMenuScene() const;
  /// Shows an interstitial when one is ready; otherwise logs and returns, and the caller goes
  /// on as if it had been shown.
  void ShowInterstitial_Ad();
  /// Shows a rewarded video when one is available; otherwise logs and returns.
  void ShowRewardedAd();
  void DestroyBanner();

  // SDK event handlers, in subscription order.
  void SDKinitialized();
  void BannerOnAdLoadedEvent(const AdInfo&) {}
  void BannerOnAdLoadFailedEvent() {}
  void BannerOnAdClickedEvent(const AdInfo&) {}
  void BannerOnAdScreenPresentedEvent(const AdInfo&) {}
  void BannerOnAdScreenDismissedEvent(const AdInfo&) {}
  void BannerOnAdLeftApplicationEvent(const AdInfo&) {}
  void InterstitialOnAdReadyEvent(const AdInfo&) {}
  void InterstitialOnAdLoadFailed() {}
  void InterstitialOnAdOpenedEvent(const AdInfo&) {}
  void InterstitialOnAdClickedEvent(const AdInfo&) {}
  void InterstitialOnAdShowSucceededEvent(const AdInfo&) {}
  void InterstitialOnAdShowFailedEvent(const AdInfo&) {}
  void InterstitialOnAdClosedEvent(const AdInfo&) {}
  void RewardedVideoOnAdOpenedEvent(const AdInfo&) {}
  void RewardedVideoOnAdClosedEvent(const AdInfo&) {}
  void RewardedVideoOnAdAvailable(const AdInfo&) {}
  void RewardedVideoOnAdUnavailable() {}
  void RewardedVideoOnAdShowFailedEvent(const AdInfo&) {}
  /// Pays through the scene's AdsManager2 by the placement it recorded (not the SDK's).
  void RewardedVideoOnAdRewardedEvent(const AdPlacement&, const AdInfo&);
  void RewardedVideoOnAdClickedEvent(const AdPlacement&, const AdInfo&) {}

  /// Handlers subscribed now (21 while enabled, 0 otherwise).
  int subscribedHandlers() const;

  static void describe(Describer<MediationAdManager>& d);

 private:
  AdMediationSdk* sdk() const;

  static constexpr int kHandlerCount = 21;
  std::array<SignalToken, kHandlerCount> tokens_{};
  AdMediationSdk* subscribedTo_ = nullptr;
};

}  // namespace zq
