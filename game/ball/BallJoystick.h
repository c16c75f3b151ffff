// The joystick set of a course level steers the ball: leaning the joystick past the dead zone
// holds that direction, as holding its on-screen button would; diagonals hold two. The
// joystick's up is the ball's forward.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/ball/BallDirections.h"
#include "game/ball/VirtualJoystick.h"

namespace zq {

class BallController;

class BallJoystick : public Component {
 public:
  Ref<VirtualJoystick> jStick;
  Ref<BallController> ball;
  /// How far the joystick must lean (0..1) to hold a direction.
  float deadZone = 0.3f;

  void update() override;
  void onDisable() override;

  static void describe(Describer<BallJoystick>& d);

 private:
  void letGo(BallController& b);
  HeldDirections held_{};
};

}  // namespace zq
