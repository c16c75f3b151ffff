#include "game/course/waterSound.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace zq {

void waterSound::start() {
  // A source set in the scene wins; the lookup only fills an empty reference.
  if (!aud) aud = object().getComponent<AudioSource>();
}

void waterSound::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag("Ball")) return;
  // With neither a scene source nor one on the object, the entry stays silent.
  if (AudioSource* s = aud.get()) s->play();
}

}  // namespace zq
