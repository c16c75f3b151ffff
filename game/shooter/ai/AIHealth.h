// The health of a computer-controlled or scripted target (a training dummy): damage subtracts
// without bound, and the target is alive while its health is above 0.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/shooter/health/IHealth.h"

namespace zq::Strikeframe::AI {

class AIHealth : public Component, public HealthFields<AIHealth> {
 public:
  int health = 0;
  int maxHealth = 0;

  static void describe(Describer<AIHealth>& d) {
    d.field("health", &AIHealth::health).field("maxHealth", &AIHealth::maxHealth);
  }
};

}  // namespace zq::Strikeframe::AI
