// What the player carries, as other parts see it: weapons go in and out of the inventory's
// groups, and the held-weapon objects under the player's camera are switched on and off by
// their weapon's id (the held weapon is the one switched on).
#pragma once

#include <string_view>

namespace zq {
class Transform;
}

namespace zq::Strikeframe {

struct Weapon;

class IInventory {
 public:
  virtual ~IInventory() = default;

  virtual void AddWeapon(const Weapon& weapon) = 0;
  virtual void DropWeapon(const Weapon& weapon) = 0;
  virtual void ActivateWeapon(std::string_view id) = 0;
  virtual void DeactivateWeapon(std::string_view id) = 0;
  /// The held-weapon object of this weapon id, or null.
  virtual Transform* GetWeapon(std::string_view id) const = 0;
  /// The camera's child at `index` (whatever its tag), or null.
  virtual Transform* GetWeapon(int index) const = 0;
  /// The held weapon's object, or null with nothing in hand.
  virtual Transform* GetActiveWeapon() const = 0;
};

}  // namespace zq::Strikeframe
