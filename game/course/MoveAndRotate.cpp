/*
 * Scales both rates by the frame's game time, so the speed does not depend on the frame rate; a
 * zero rate leaves the transform untouched.
 */
#include "game/course/MoveAndRotate.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace zq {

void MoveAndRotate::update() {
  const float dt = world().time().deltaTime();
  Transform& t = transform();
  if (move != glm::vec3(0.0f)) t.translate(move * dt);
  if (rotate != glm::vec3(0.0f)) t.rotate(rotate * dt);
}

}  // namespace zq
