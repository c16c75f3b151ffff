// Drives the ad mediation SDK for the scene. Every advert the player sees comes through here;
// the SDK itself is the world's AdMediationSdk service.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class MediationAdManager : public Component {
 public:
  /// Shows an interstitial when the SDK has one ready; otherwise logs and returns, and the
  /// caller goes on as if it had been shown.
  void ShowInterstitial_Ad();

  static void describe(Describer<MediationAdManager>& d);
};

}  // namespace zq
