// A plain health for the spawn and grenade tests: counts what it was hit with.
#pragma once

#include "engine/core/Component.h"
#include "game/shooter/health/IHealth.h"

namespace zq::test {

class TestHealth : public Component, public Strikeframe::HealthFields<TestHealth> {
 public:
  int health = 100;
  int maxHealth = 100;
  int hits = 0;

  void TakeDamage(int damage) override {
    health -= damage;
    ++hits;
  }
};

}  // namespace zq::test
