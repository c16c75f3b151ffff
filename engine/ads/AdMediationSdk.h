// The ad mediation SDK the game's ad manager drives: initialisation with the application key,
// interstitials, rewarded videos and a banner, and the events it reports. Events always arrive
// on the main thread through the world's MainThreadQueue, never inside the call that caused
// them. LocalAdNetwork is the working implementation; tests may put in their own.
#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace zq {

/// What the SDK says about the advert an event concerns.
struct AdInfo {
  std::string adUnit;  // "interstitial", "rewarded" or "banner"
  std::string network;
};

/// The reward a rewarded video pays.
struct AdPlacement {
  std::string name;
  std::string rewardName;
  int rewardAmount = 0;
};

enum class BannerPosition { Top, Bottom };

/// Every event the SDK reports, in the order the ad manager subscribes to them.
struct AdEvents {
  Signal<> sdkInitialized;
  Signal<AdInfo> bannerLoaded;
  Signal<> bannerLoadFailed;
  Signal<AdInfo> bannerClicked;
  Signal<AdInfo> bannerScreenPresented;
  Signal<AdInfo> bannerScreenDismissed;
  Signal<AdInfo> bannerLeftApplication;
  Signal<AdInfo> interstitialReady;
  Signal<> interstitialLoadFailed;
  Signal<AdInfo> interstitialOpened;
  Signal<AdInfo> interstitialClicked;
  Signal<AdInfo> interstitialShowSucceeded;
  Signal<AdInfo> interstitialShowFailed;
  Signal<AdInfo> interstitialClosed;
  Signal<AdInfo> rewardedOpened;
  Signal<AdInfo> rewardedClosed;
  Signal<AdInfo> rewardedAvailable;
  Signal<> rewardedUnavailable;
  Signal<AdInfo> rewardedShowFailed;
  Signal<AdPlacement, AdInfo> rewardedRewarded;
  Signal<AdPlacement, AdInfo> rewardedClicked;
};

class AdMediationSdk {
 public:
  virtual ~AdMediationSdk() = default;

  AdEvents& events() { return events_; }

  /// Writes the SDK's own report on how it is set up.
  virtual void validateIntegration() = 0;
  /// Later loads and shows work once this succeeded.
  virtual void init(const std::string& appKey) = 0;

  virtual void loadInterstitial() = 0;
  virtual bool isInterstitialReady() const = 0;
  virtual void showInterstitial() = 0;

  virtual void loadRewardedVideo() = 0;
  virtual bool isRewardedVideoAvailable() const = 0;
  virtual void showRewardedVideo() = 0;

  /// A banner of the SDK's standard size (320 x 50) at `position`.
  virtual void loadBanner(BannerPosition position) = 0;
  virtual void hideBanner() = 0;
  virtual void destroyBanner() = 0;

  virtual void onApplicationPause(bool paused) = 0;

 private:
  AdEvents events_;
};

}  // namespace zq
