/*
 * Sets the speed on the clip each subclass names; an empty player reference is skipped.
 */
#include "game/course/AnimationClipSpeed.h"

namespace zq {

void ClipSpeedSetter::update() {
  if (ClipPlayer* player = anim.get()) player->setClipSpeed(clipName(), animSpeed);
}

}  // namespace zq
