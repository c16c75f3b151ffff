// The player's inventory. Every weapon the player can hold is an inactive child of the camera
// tagged "Weapon" with a WeaponIdentifier; holding one means that child alone is active.
// Pressing a compartment's key selects its weapon (shown 0.3 s later: 0.1 s with the selecting
// flag up, 0.2 s without); DropWeapon puts the held weapon on the ground one unit ahead of the
// camera after 0.3 s. Picking up a weapon fills its group's first free compartment; into a
// full group it swaps with the held weapon when that belongs to the group, else with the
// group's last weapon, and the one given up lands on the ground. A full group with nothing
// held takes nothing.
//
// The selecting flag (IsSelect) tells the weapon animation and the crosshair that a switch,
// a drop or a put-away is under way; a drop leaves it up until the next selection.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"
#include "game/shooter/inventory/IInventory.h"
#include "game/shooter/inventory/InventoryGroup.h"

namespace zq::Strikeframe {

class PlayerInventory : public Component, public IInventory {
 public:
  Ref<SceneObject> fpsCamera;  // its direct children tagged "Weapon" are the held weapons
  std::vector<InventoryGroup> inventoryGroups;

  // ---- IInventory
  void AddWeapon(const Weapon& weapon) override;
  void DropWeapon(const Weapon& weapon) override;
  void ActivateWeapon(std::string_view id) override;
  void DeactivateWeapon(std::string_view id) override;
  Transform* GetWeapon(std::string_view id) const override;
  Transform* GetWeapon(int index) const override;
  Transform* GetActiveWeapon() const override;

  void DeactivateAllWeapons();
  /// Puts the held weapon away after 0.3 s (the selecting flag up meanwhile).
  void DeactivateActiveWeapon();
  /// Brings `weapon` into the hands (OnSelectWeapon).
  void SelectWeapon(const Weapon& weapon);
  std::vector<InventoryGroup>& GetGroups() { return inventoryGroups; }
  const std::vector<InventoryGroup>& GetGroups() const { return inventoryGroups; }
  bool IsSelect() const { return isSelect; }
  /// The held weapon's Weapon, or null with nothing in hand.
  const Weapon* ActiveWeapon() const;

  void update() override;

  static void describe(Describer<PlayerInventory>& d);

 protected:
  virtual Routine OnSelectWeapon(const Weapon* weapon);
  virtual Routine OnElementDrop(const Weapon* weapon);
  virtual Routine DeactivateActiveWeaponHandler();

 private:
  /// Calls fn(child) for each direct child of the camera tagged "Weapon".
  template <class Fn>
  void forEachHeld(Fn fn) const;
  void LeaveOnGround(const Weapon& weapon);

  bool isSelect = false;
};

}  // namespace zq::Strikeframe
