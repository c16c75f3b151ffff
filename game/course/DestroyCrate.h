// A crate that breaks when anything hits it faster than 2 units per second (relative speed):
// it is replaced by its broken template, and with `giveHealth` a health item is left there
// too. Slower touches do nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class DestroyCrate : public Component {
 public:
  TemplateRef destroiedCrate;
  TemplateRef health;
  bool giveHealth = false;

  /// Relative speed a hit must exceed to break the crate (units / s).
  static constexpr float kBreakingSpeed = 2.0f;

  void onCollisionEnter(const Collision& collision) override;

  static void describe(Describer<DestroyCrate>& d) {
    d.field("destroiedCrate", &DestroyCrate::destroiedCrate)
        .field("health", &DestroyCrate::health)
        .field("giveHealth", &DestroyCrate::giveHealth);
  }
};

}  // namespace zq
