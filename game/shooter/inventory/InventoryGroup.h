// The inventory's layout: named groups of compartments, each compartment bound to a key and
// holding one weapon or none. A weapon goes into the group whose name is its `group`.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/RecordCodec.h"
#include "engine/input/Key.h"
#include "engine/input/KeyField.h"
#include "game/shooter/weapons/Weapon.h"

namespace zq::Strikeframe {

struct WeaponCompartment {
  AssetRef<Weapon> weapon;  // none: the compartment is empty
  Key key = Key::None;

  /// The weapon held, or null for an empty compartment.
  const Weapon* Get(World& world) const { return weapon.get(world); }
  bool Holds(World& world, const Weapon& w) const {
    const Weapon* held = Get(world);
    return held && held->id == w.id;
  }
  void Put(const Weapon& w) { weapon = AssetRef<Weapon>(w.assetName()); }
  void Clear() { weapon = AssetRef<Weapon>(); }

  static void describeRecord(RecordDescriber<WeaponCompartment>& d) {
    d.field("weapon", &WeaponCompartment::weapon).field("key", &WeaponCompartment::key);
  }
};

struct InventoryGroup {
  std::string name;
  std::vector<WeaponCompartment> weaponCompartment;

  static void describeRecord(RecordDescriber<InventoryGroup>& d) {
    d.field("name", &InventoryGroup::name).field("weaponCompartment", &InventoryGroup::weaponCompartment);
  }
};

}  // namespace zq::Strikeframe
