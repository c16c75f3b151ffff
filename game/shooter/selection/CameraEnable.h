// A camera a button switches on and off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace zq::Strikeframe {

class CameraEnable : public Component {
 public:
  void Active() { object().setActive(true); }
  void Deactive() { object().setActive(false); }

  static void describe(Describer<CameraEnable>& d) {
    d.operation("Active", &CameraEnable::Active).operation("Deactive", &CameraEnable::Deactive);
  }
};

}  // namespace zq::Strikeframe
