// The health of a computer-controlled or scripted target (a training dummy): damage subtracts
// without bound, and the target is alive while its health is above 0.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/shooter/health/IHealth.h"

namespace zq::Strikeframe::AI {

class AIHealth : public Component, public IHealth {
 public:
  int health = 0;
  int maxHealth = 0;

  void TakeDamage(int damage) override { health -= damage; }
  bool IsAlive() const override { return health > 0; }
  int Health() const override { return health; }
  void Health(int value) override { health = value; }
  int MaxHealth() const override { return maxHealth; }
  void MaxHealth(int value) override { maxHealth = value; }

  static void describe(Describer<AIHealth>& d) {
    d.field("health", &AIHealth::health).field("maxHealth", &AIHealth::maxHealth);
  }
};

}  // namespace zq::Strikeframe::AI
