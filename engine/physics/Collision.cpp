/*
 * Looks up the other object's tag; the static empty string keeps the returned reference valid when
 * that object is gone.
 */
#include "engine/physics/Collision.h"

#include "engine/core/SceneObject.h"

namespace zq {

const std::string& Collision::tag() const {
  static const std::string kNone;
  const SceneObject* o = otherObject.get();
  return o ? o->tag() : kNone;
}

}  // namespace zq
