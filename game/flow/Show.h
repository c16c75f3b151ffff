// Showing and hiding scene objects that a scene may leave unset: a missing object is skipped,
// and an object already in the asked state is left alone (no enable or disable callbacks).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace zq {

inline void setShown(SceneObject* object, bool shown) {
  if (object && object->activeSelf() != shown) object->setActive(shown);
}
inline void setShown(const Ref<SceneObject>& object, bool shown) { setShown(object.get(), shown); }
inline void show(const Ref<SceneObject>& object) { setShown(object, true); }
inline void hide(const Ref<SceneObject>& object) { setShown(object, false); }
/// Shows or hides the object a component sits on.
inline void setShown(const Component* component, bool shown) {
  if (component) setShown(&component->object(), shown);
}

}  // namespace zq
