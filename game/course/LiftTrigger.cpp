/*
 * LiftStart relies on the animator found in start; without one it does nothing.
 */
#include "game/course/LiftTrigger.h"

#include "engine/core/SceneObject.h"

namespace zq {

void LiftTrigger::start() {
  Lift = object().getComponent<Animator>();
  IsMoving = false;
}

void LiftTrigger::LiftStart() {
  if (Animator* a = Lift.get()) a->setBool("LiftMove", true);
}

}  // namespace zq
