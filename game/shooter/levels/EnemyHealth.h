// A health bar over something that can be shot down: the bar shows once it is hurt, and the
// object goes at no health. Health above the maximum is brought back to it every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Slider.h"

namespace zq::Strikeframe {

class EnemyHealth : public Component {
 public:
  float health = 0.0f;
  float maxHealth = 100.0f;
  Ref<SceneObject> healthBarUI;
  Ref<Slider> slider;

  void start() override;
  void update() override;

  static void describe(Describer<EnemyHealth>& d) {
    d.field("health", &EnemyHealth::health)
        .field("maxHealth", &EnemyHealth::maxHealth)
        .field("healthBarUI", &EnemyHealth::healthBarUI)
        .field("slider", &EnemyHealth::slider);
  }
};

}  // namespace zq::Strikeframe
