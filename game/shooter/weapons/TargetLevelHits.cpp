// The ray attack's word to the target levels: a skull target hit loses health, the witch hit
// raises her shield. Those components come with the target levels; until then a hit tells
// nobody.
#include "game/shooter/weapons/WeaponAttackSystem.h"

namespace zq::Strikeframe {

void WeaponAttackSystem::NotifyTargetLevel(const RaycastHit& /*hit*/) {}

}  // namespace zq::Strikeframe
