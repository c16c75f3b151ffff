// Moves its object by a joystick every frame, in its own axes: the horizontal value along x,
// the vertical value along y, 0.25 units per frame at full deflection.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/ball/VirtualJoystick.h"

namespace zq {

class Player : public Component {
 public:
  Ref<VirtualJoystick> jStick;

  static constexpr float kUnitsPerFrame = 0.25f;

  void update() override;

  static void describe(Describer<Player>& d) { d.field("jStick", &Player::jStick).required(); }
};

}  // namespace zq
