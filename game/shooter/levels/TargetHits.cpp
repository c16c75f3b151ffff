/*
 * Passes a hit on to the target and witch components of the object; the two checks are
 * independent, so an object with both gets both calls.
 */
#include "game/shooter/levels/TargetHits.h"

#include "engine/core/SceneObject.h"
#include "game/shooter/levels/Destructable.h"
#include "game/shooter/levels/WitchHit.h"

namespace zq::Strikeframe {

void hitTargetLevelObject(SceneObject& hit) {
  if (Destructable* target = hit.getComponent<Destructable>()) target->DeductHealth();
  if (WitchHit* witch = hit.getComponent<WitchHit>()) witch->EnableShield();
}

}  // namespace zq::Strikeframe
