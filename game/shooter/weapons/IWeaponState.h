// The held weapon's current animation state, as its animation system derives it from the
// controls: "Idle", "Walk", "Run", "Fire", "Sight", ... or "No active state". The bullet spread
// and the crosshair pick their table entries by it. The weapon's animation system implements
// it; the attack system finds it on its own object.
#pragma once

#include <string>
#include <string_view>

namespace zq::Strikeframe {

class IWeaponState {
 public:
  static constexpr std::string_view kNoActiveState = "No active state";

  virtual ~IWeaponState() = default;
  virtual const std::string& ActiveState() const = 0;
};

}  // namespace zq::Strikeframe
