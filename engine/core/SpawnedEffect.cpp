/*
 * Polls its object each update and hands it to World::recycle once the lifetime has passed or,
 * with a lifetime of 0, once no Playback component on it still plays.
 */
#include "engine/core/SpawnedEffect.h"

#include "engine/core/Playback.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace zq {

// Runs again when a recycled copy is reactivated, so each reuse counts from zero.
void SpawnedEffect::onEnable() { shownAt_ = world().time().time(); }

void SpawnedEffect::update() {
  if (lifetime > 0.0f ? world().time().time() - shownAt_ < lifetime : anythingPlaying()) return;
  world().recycle(object());
}

bool SpawnedEffect::anythingPlaying() const {
  for (const auto& c : object().components()) {
    if (const auto* p = dynamic_cast<const Playback*>(c.get()); p && p->isPlaying()) return true;
  }
  return false;
}

void SpawnedEffect::describe(Describer<SpawnedEffect>& d) { d.field("lifetime", &SpawnedEffect::lifetime); }

void registerCoreComponents() { ComponentRegistry::global().add<SpawnedEffect>("SpawnedEffect"); }

}  // namespace zq
