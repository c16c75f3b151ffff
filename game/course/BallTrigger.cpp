/*
 * An entry must pass the tag test and the `once` latch before the bindings run.
 */
#include "game/course/BallTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace zq {

void BallTrigger::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag(tag) || (once && fired_)) return;
  fired_ = true;
  onEnter.invoke();
}

}  // namespace zq
