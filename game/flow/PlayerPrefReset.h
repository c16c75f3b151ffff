// The developer reset: erases every saved key, so the next launch plays as a fresh install.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class PlayerPrefReset : public Component {
 public:
  void ResetPlayerPref();

  static void describe(Describer<PlayerPrefReset>& d) {
    d.operation("ResetPlayerPref", &PlayerPrefReset::ResetPlayerPref);
  }
};

}  // namespace zq
