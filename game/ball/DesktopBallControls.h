// The ball's controls on a desktop beyond the WASD keys the ball reads itself: the arrow keys,
// and a game controller (left stick or DPAD to roll, shoulders to turn the camera, Start to
// pause). Each works exactly as the matching on-screen button: the "Stay" call when a
// direction is taken, the "Escape" call when it is let go.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/ball/BallDirections.h"

namespace zq {

class BallController;
class newCamRotator;

class DesktopBallControls : public Component {
 public:
  Ref<BallController> ball;
  Ref<newCamRotator> cameraRotator;
  /// How far a stick must lean (0..1) to count as a held direction.
  float deadZone = 0.5f;

  void update() override;

  static void describe(Describer<DesktopBallControls>& d);

 private:
  HeldDirections padHeld_{};
};

}  // namespace zq
