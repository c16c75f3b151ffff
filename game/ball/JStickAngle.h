// Turns its object by a joystick every frame, in the late phase: the vertical value (degrees)
// adds to the local pitch, the horizontal value to the local yaw; the roll stays.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/ball/VirtualJoystick.h"

namespace zq {

class JStickAngle : public Component {
 public:
  Ref<VirtualJoystick> jStick;

  /// Bounds of the pitch added per frame (degrees); a joystick value never reaches them.
  static constexpr float kMinPitchStep = -35.0f;
  static constexpr float kMaxPitchStep = 40.0f;

  void lateUpdate() override;

  static void describe(Describer<JStickAngle>& d) { d.field("jStick", &JStickAngle::jStick).required(); }
};

}  // namespace zq
