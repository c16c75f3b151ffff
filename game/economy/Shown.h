// Showing and hiding objects a scene may leave unset: a missing object is skipped, and one
// already in the asked state gets no enable or disable callbacks.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace zq::econ {

inline void setShown(SceneObject* object, bool shown) {
  if (object && object->activeSelf() != shown) object->setActive(shown);
}
inline void setShown(const Ref<SceneObject>& object, bool shown) { setShown(object.get(), shown); }
inline void show(const Ref<SceneObject>& object) { setShown(object, true); }
inline void hide(const Ref<SceneObject>& object) { setShown(object, false); }

}  // namespace zq::econ
