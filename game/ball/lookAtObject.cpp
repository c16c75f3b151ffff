/*
 * Hands the other object's world position to lookAt each frame; without one the rotation is left
 * alone.
 */
#include "game/ball/lookAtObject.h"

#include "engine/core/SceneObject.h"

namespace zq {

void lookAtObject::update() {
  if (const SceneObject* o = objectToLook.get()) transform().lookAt(o->transform().position());
}

void lookAtObject::describe(Describer<lookAtObject>& d) { d.field("objectToLook", &lookAtObject::objectToLook).required(); }

}  // namespace zq
