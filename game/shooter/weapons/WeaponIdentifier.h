// Says which weapon an object is: every held-weapon object under the player's camera and every
// weapon lying on the ground carries one. Read the weapon through GetWeapon().
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/shooter/weapons/Weapon.h"

namespace zq::Strikeframe {

class WeaponIdentifier : public Component {
 public:
  Weapon weapon;

  /// The weapon this object is; null when none is set.
  const Weapon* GetWeapon() const { return weapon.id.empty() ? nullptr : &weapon; }

  static void describe(Describer<WeaponIdentifier>& d) { d.field("weapon", &WeaponIdentifier::weapon); }
};

}  // namespace zq::Strikeframe
