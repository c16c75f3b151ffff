/*
 * Fills health to the maximum on start, replacing any value set before, then each frame updates
 * the bar before destroying or capping.
 */
#include "game/shooter/levels/EnemyHealth.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/flow/Show.h"

namespace zq::Strikeframe {

void EnemyHealth::start() { health = maxHealth; }

void EnemyHealth::update() {
  if (Slider* s = slider.get()) s->setValue(health / maxHealth);
  setShown(healthBarUI, health < maxHealth);
  if (health <= 0.0f) world().destroy(object());
  health = std::min(health, maxHealth);
}

}  // namespace zq::Strikeframe
