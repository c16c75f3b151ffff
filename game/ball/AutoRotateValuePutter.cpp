#include "game/ball/AutoRotateValuePutter.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"

namespace zq {

// The step that reports the entry is the first one with the ball inside.
void AutoRotateValuePutter::onTriggerEnter(Collider& other) { askForAngle(other); }
void AutoRotateValuePutter::onTriggerStay(Collider& other) { askForAngle(other); }

void AutoRotateValuePutter::askForAngle(const Collider& other) {
  if (other.object().compareTag("Ball")) world().prefs().writeFloat(prefkey::PointToAngle, angle);
}

void AutoRotateValuePutter::describe(Describer<AutoRotateValuePutter>& d) {
  d.field("angle", &AutoRotateValuePutter::angle);
}

}  // namespace zq
