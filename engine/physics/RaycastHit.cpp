/*
 * Resolves a hit to its scene object and transform, giving null when the collider handle yields no
 * collider.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace zq {

SceneObject* RaycastHit::object() const {
  Collider* c = collider.get();
  return c ? &c->object() : nullptr;
}

Transform* RaycastHit::transform() const {
  SceneObject* o = object();
  return o ? &o->transform() : nullptr;
}

}  // namespace zq
