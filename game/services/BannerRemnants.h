// Components that once removed or showed a banner or an interstitial and now do nothing; scenes
// still carry them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class bannerDestroy : public Component {
 public:
  static void describe(Describer<bannerDestroy>&) {}
};

class DummyDestroyBanner : public Component {
 public:
  static void describe(Describer<DummyDestroyBanner>&) {}
};

class IntAd : public Component {
 public:
  static void describe(Describer<IntAd>&) {}
};

}  // namespace zq
