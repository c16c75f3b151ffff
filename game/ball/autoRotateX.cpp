#include "game/ball/autoRotateX.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"

namespace zq {

void autoRotateX::start() { world().prefs().writeFloat(prefkey::PointToAngle, 1.0f); }

void autoRotateX::update() {
  lookAtAngle = world().prefs().readFloat(prefkey::PointToAngle);
  rightLimit = lookAtAngle + 1.0f;
  leftLimit = lookAtAngle - 1.0f;
  // The world pitch reads in [0, 360): a zone angle below 0 is never reached (scene data keeps
  // zone angles in [0, 359)).
  if (transform().eulerAngles().x > rightLimit) lookAtAngleX -= kPitchStep;
  if (transform().eulerAngles().x < leftLimit) lookAtAngleX += kPitchStep;
  transform().setLocalEulerAngles({lookAtAngleX, 0.0f, 0.0f});
}

void autoRotateX::describe(Describer<autoRotateX>& d) {
  d.field("lookAtAngle", &autoRotateX::lookAtAngle)
      .field("lookAtAngleX", &autoRotateX::lookAtAngleX)
      .field("leftLimit", &autoRotateX::leftLimit)
      .field("rightLimit", &autoRotateX::rightLimit);
}

}  // namespace zq
