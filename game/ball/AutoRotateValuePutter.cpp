#include "game/ball/AutoRotateValuePutter.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"

namespace zq {

void AutoRotateValuePutter::onTriggerStay(Collider& other) {
  if (other.object().compareTag("Ball")) world().prefs().writeFloat(prefkey::PointToAngle, angle);
}

void AutoRotateValuePutter::describe(Describer<AutoRotateValuePutter>& d) {
  d.field("angle", &AutoRotateValuePutter::angle);
}

}  // namespace zq
