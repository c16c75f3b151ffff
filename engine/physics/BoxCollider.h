// An axis-aligned box in the object's local axes. Scene fields: "size" ([x, y, z] m, each > 0),
// plus the common collider fields.
#pragma once

#include "engine/physics/Collider.h"

namespace zq {

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(ColliderShape::Box) {}

  /// Full edge lengths in local axes (m), scaled with the object.
  const glm::vec3& size() const { return size_; }
  void setSize(const glm::vec3& size);

  static void describe(Describer<BoxCollider>& d);

 private:
  glm::vec3 size_{1.0f};
};

}  // namespace zq
