/*
 * Turns the first ball contact into one spawned effect; `isDestroyed` is the latch, set even when
 * no template is assigned.
 */
#include "game/course/Barrel.h"

#include "engine/core/World.h"
#include "engine/physics/Collision.h"

namespace zq {

void Barrel::onCollisionEnter(const Collision& collision) {
  if (isDestroyed || !collision.compareTag("Ball")) return;
  if (destroyParticle) world().instantiate(*destroyParticle.target, transform().position(), transform().rotation());
  isDestroyed = true;
}

}  // namespace zq
