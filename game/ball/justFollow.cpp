/*
 * Copies the target's world x and z each frame; without a target the object stays put.
 */
#include "game/ball/justFollow.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace zq {

void justFollow::update() {
  const SceneObject* t = target.get();
  if (!t) return;
  const glm::vec3 p = t->transform().position();
  // A target at -3 gives 0, one at 1200 gives 1000.
  const float y = followY ? std::clamp(p.y, 0.0f, 1000.0f) : 0.0f;
  transform().setPosition({p.x, y, p.z});
}

void justFollow::describe(Describer<justFollow>& d) {
  d.field("target", &justFollow::target).required().field("followY", &justFollow::followY);
}

}  // namespace zq
