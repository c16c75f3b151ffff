// Follows a target every frame: over it, never below height 0, or flat on the ground plane
// when `followY` is off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class justFollow : public Component {
 public:
  /// The object followed.
  Ref<SceneObject> target;
  /// Follow the target's height (kept at 0 or above); off keeps the object at height 0.
  bool followY = true;

  void update() override;

  static void describe(Describer<justFollow>& d);
};

}  // namespace zq
