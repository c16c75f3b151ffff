// Turns the object every frame so that its forward axis points at another object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class lookAtObject : public Component {
 public:
  /// The object looked at.
  Ref<SceneObject> objectToLook;

  void update() override;

  static void describe(Describer<lookAtObject>& d);
};

}  // namespace zq
