/*
 * Takes the position in world space but the yaw from the followed object's local angles, so its
 * parent's rotation is not copied.
 */
#include "game/ball/SubFollower.h"

#include "engine/core/SceneObject.h"

namespace zq {

void SubFollower::physicsStep() {
  const SceneObject* f = ballF.get();
  if (!f) return;
  transform().setPosition(f->transform().position());
  transform().setEulerAngles({0.0f, f->transform().localEulerAngles().y, 0.0f});
}

void SubFollower::describe(Describer<SubFollower>& d) { d.field("ballF", &SubFollower::ballF).required(); }

}  // namespace zq
