/*
 * Adds the joystick's deflection to the local pitch and yaw once per frame, without scaling by
 * frame time: a vertical value of 0.5 takes the pitch from 10 to 10.5 degrees.
 */
#include "game/ball/JStickAngle.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace zq {

void JStickAngle::lateUpdate() {
  const VirtualJoystick* stick = jStick.get();
  if (!stick) return;
  const glm::vec3 d = stick->InputDirection();
  glm::vec3 angles = transform().localEulerAngles();
  angles.x += std::clamp(d.z, kMinPitchStep, kMaxPitchStep);
  angles.y += d.x;
  transform().setLocalEulerAngles(angles);
}

}  // namespace zq
