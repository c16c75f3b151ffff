/*
 * Every tagged entry asks for the sound again, and an unset sound makes the entry do nothing.
 */
#include "game/course/ShockWave.h"

#include "engine/physics/Collider.h"

namespace zq {

void ShockWave::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag("Player")) return;
  if (AudioSource* s = shockwaveSound.get()) s->play();
}

}  // namespace zq
