// The inventory's layout: named groups of compartments, each compartment bound to a key and
// holding one weapon or none. A weapon goes into the group whose name is its `group`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/RecordCodec.h"
#include "engine/input/Key.h"
#include "engine/input/KeyField.h"
#include "game/shooter/weapons/Weapon.h"

namespace zq::Strikeframe {

struct WeaponCompartment {
  Weapon weapon;  // no id: the compartment is empty
  Key key = Key::None;

  bool IsEmpty() const { return weapon.id.empty(); }
  bool Holds(const Weapon& w) const { return !IsEmpty() && weapon.id == w.id; }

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
