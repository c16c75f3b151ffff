/*
 * Keeps a reference to the object's sound source from awake on and plays it on request; without a
 * source the call does nothing.
 */
#include "game/course/DiamondSound.h"

#include "engine/core/SceneObject.h"

namespace zq {

void DiamondSound::awake() { diamondCollectible = object().getComponent<AudioSource>(); }

void DiamondSound::DiamondCollect() {
  if (AudioSource* s = diamondCollectible.get()) s->play();
}

void DiamondSound::describe(Describer<DiamondSound>& d) { d.operation("DiamondCollect", &DiamondSound::DiamondCollect); }

}  // namespace zq
