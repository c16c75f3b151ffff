// The outside ad mediation SDK, as far as the game uses it to show interstitials. A platform
// binding or a test puts an implementation into the world as a service; without one no
// interstitial is ever ready.
#pragma once

namespace zq {

class AdMediationSdk {
 public:
  virtual ~AdMediationSdk() = default;
  /// An interstitial has loaded and can be shown.
  virtual bool isInterstitialReady() const = 0;
  /// Shows the loaded interstitial over the game.
  virtual void showInterstitial() = 0;
};

}  // namespace zq
