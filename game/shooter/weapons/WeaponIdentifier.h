// Says which weapon an object is: every held-weapon object under the player's camera and every
// weapon lying on the ground carries one. Read the weapon through GetWeapon().
#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/shooter/weapons/Weapon.h"

namespace zq::Strikeframe {

class WeaponIdentifier : public Component {
 public:
  AssetRef<Weapon> weapon;  // scene data: {"weapon": "weapons/Rifle"}

  /// The weapon this object is; null when none is set or its file does not load.
  const Weapon* GetWeapon() const { return weapon.get(world()); }

  static void describe(Describer<WeaponIdentifier>& d) { d.field("weapon", &WeaponIdentifier::weapon); }
};

}  // namespace zq::Strikeframe
