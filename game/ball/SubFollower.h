// Copies another object's world position and its yaw (pitch and roll 0) every physics step,
// so whatever rides on it turns with the followed pivot but stays level.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class SubFollower : public Component {
 public:
  /// The object followed.
  Ref<SceneObject> ballF;

  void physicsStep() override;

  static void describe(Describer<SubFollower>& d);
};

}  // namespace zq
