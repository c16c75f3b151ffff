// The second advert back-end. No ad network is bound to it, so its requests ask for nothing;
// gameplay still reaches it through its singleton. The first handler of a scene is kept and a
// later one removes its own object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class AdsHandler : public Component {
 public:
  /// The scene's handler; empty once its scene is gone.
  static Ref<AdsHandler> instance;

  /// Becomes the instance, or destroys its own object when another handler already is.
  void awake() override;

  /// Asks the back-end for a rewarded advert. No network is bound, so nothing is requested.
  void CreateAndLoadRewardedAd() {}

  static void describe(Describer<AdsHandler>& d);
};

}  // namespace zq
