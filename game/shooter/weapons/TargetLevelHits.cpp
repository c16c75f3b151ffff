// The ray attack's word to the target levels: a skull target hit loses health, the witch hit
// raises her shield (both through the levels' own entry point, so the weapon knows neither).
#include "game/shooter/weapons/WeaponAttackSystem.h"

#include "engine/physics/RaycastHit.h"
#include "game/shooter/levels/TargetHits.h"

namespace zq::Strikeframe {

void WeaponAttackSystem::NotifyTargetLevel(const RaycastHit& hit) {
  if (SceneObject* object = hit.object()) hitTargetLevelObject(*object);
}

}  // namespace zq::Strikeframe
