// Keeps an object over the ball in the late phase of every frame, never below the ground
// plane (height 0); its rotation is left alone.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class BallFollower : public Component {
 public:
  /// The ball followed.
  Ref<SceneObject> ball;

  void lateUpdate() override;

  static void describe(Describer<BallFollower>& d);
};

}  // namespace zq
