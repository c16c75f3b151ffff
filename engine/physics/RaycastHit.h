// The result of a ray cast or sphere cast: where, which surface, which collider and body.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace zq {

class SceneObject;
class Transform;
class Collider;
class RigidBody;

struct RaycastHit {
  glm::vec3 point{0.0f};   // world position of the hit (m)
  glm::vec3 normal{0.0f};  // unit surface normal at the hit
  float distance = 0.0f;   // from the origin along the direction (m)
  Ref<Collider> collider;
  Ref<RigidBody> rigidbody;  // the collider's body, empty when static
  int triangleIndex = -1;    // mesh colliders only

  SceneObject* object() const;
  Transform* transform() const;
};

}  // namespace zq
