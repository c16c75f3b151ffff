/*
 * Deactivates the referenced object once, at start; an unset reference is skipped.
 */
#include "game/course/experimentSc.h"

#include "engine/core/SceneObject.h"

namespace zq {

void experimentSc::start() {
  if (SceneObject* o = obj.get()) o->setActive(false);
}

}  // namespace zq
