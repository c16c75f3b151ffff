/*
 * Shifts the object by a quarter of the joystick value each frame: a value of 0.5 moves it 0.125
 * units.
 */
#include "game/ball/Player.h"

#include "engine/core/Transform.h"

namespace zq {

void Player::update() {
  const VirtualJoystick* stick = jStick.get();
  if (!stick) return;
  const glm::vec3 d = stick->InputDirection();
  transform().translate(glm::vec3(d.x * kUnitsPerFrame, d.z * kUnitsPerFrame, 0.0f), Transform::Space::Self);
}

}  // namespace zq
