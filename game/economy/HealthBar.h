// A slider health bar. The maximum and current values are shared by every bar (static), both
// 100 until changed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class Slider;

class HealthBar : public Component {
 public:
  static int maxHealth;
  static int currentHealth;

  Ref<Slider> slider;

  void start() override;

  /// The slider's maximum and value become `health`.
  void SetMaxHealth(int health);
  void SetHealth(int health);
  void TakeDamaging(int damage);

  static void describe(Describer<HealthBar>& d);
};

}  // namespace zq
