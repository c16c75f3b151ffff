// Moves and turns its object at a constant rate, every frame in game time: a turning wheel,
// a drifting prop. Switching it off stops the motion where it is.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class MoveAndRotate : public Component {
 public:
  /// (units / s) along the object's own axes.
  glm::vec3 move{0.0f};
  /// (degrees / s) about the object's own axes.
  glm::vec3 rotate{0.0f};

  void update() override;

  static void describe(Describer<MoveAndRotate>& d) {
    d.field("move", &MoveAndRotate::move).field("rotate", &MoveAndRotate::rotate);
  }
};

}  // namespace zq
