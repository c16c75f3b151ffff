// An ad SDK for tests: readiness is set by the test, every call is counted, and the test raises
// the SDK's events itself.
#pragma once

#include <string>

#include "engine/ads/AdMediationSdk.h"

namespace zq::test {

class FakeAdSdk : public AdMediationSdk {
 public:
  void validateIntegration() override { ++validations; }
  void init(const std::string& key) override { appKey = key; }
  void loadInterstitial() override { ++interstitialLoads; }
  bool isInterstitialReady() const override { return interstitialReady; }
  void showInterstitial() override { ++interstitialShows; }
  void loadRewardedVideo() override { ++rewardedLoads; }
  bool isRewardedVideoAvailable() const override { return rewardedReady; }
  void showRewardedVideo() override { ++rewardedShows; }
  void loadBanner(BannerPosition) override { ++bannerLoads; }
  void hideBanner() override { ++bannerHides; }
  void destroyBanner() override { ++bannerDestroys; }
  void onApplicationPause(bool p) override { paused = p; }

  bool interstitialReady = false;
  bool rewardedReady = false;
  bool paused = false;
  std::string appKey;
  int validations = 0, interstitialLoads = 0, interstitialShows = 0, rewardedLoads = 0, rewardedShows = 0;
  int bannerLoads = 0, bannerHides = 0, bannerDestroys = 0;
};

}  // namespace zq::test
