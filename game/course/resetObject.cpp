#include "game/course/resetObject.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"

namespace zq {

void resetObject::start() {
  // Overwrites whatever values the scene stored in these fields, so the placed position is what
  // counts.
  const glm::vec3 p = transform().position();
  posX = p.x;
  posY = p.y;
  posZ = p.z;
}

void resetObject::update() {
  // Checked every frame, so while the window is open an object that gets pushed is put back on the
  // next update.
  if (world().prefs().readInt(prefkey::ResetObject) == prefkey::ResetObjectOn) {
    transform().setPosition({posX, posY, posZ});
  }
}

void resetObject::describe(Describer<resetObject>& d) {
  d.field("posX", &resetObject::posX).field("posY", &resetObject::posY).field("posZ", &resetObject::posZ);
}

}  // namespace zq
