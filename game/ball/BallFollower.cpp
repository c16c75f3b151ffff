/*
 * Copies the ball's x and z in each late update and clamps its height to 0..1000: a ball at y -3
 * leaves this object at y 0.
 */
#include "game/ball/BallFollower.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace zq {

void BallFollower::lateUpdate() {
  const SceneObject* b = ball.get();
  if (!b) return;
  const glm::vec3 p = b->transform().position();
  transform().setPosition({p.x, std::clamp(p.y, 0.0f, 1000.0f), p.z});
}

void BallFollower::describe(Describer<BallFollower>& d) { d.field("ball", &BallFollower::ball).required(); }

}  // namespace zq
